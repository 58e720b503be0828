/*
 * Keeps a whole file system in one map from normalized path to node, so finding a name, listing a
 * directory or removing one is string work on the map's keys. Every call normalizes its path
 * first; reads, sizes and SameFile follow symbolic links through Resolve, while WriteWhole,
 * Append, Remove and Rename look up the final name itself. The root and the current directory are
 * made at construction and left out of Names.
 */
#include "platform/fake/memory_disk.h"

#include <algorithm>

namespace platform::fake {

// "" stands for the current directory and "/" for the root; AddDirectory's climb stops at the
// first name present, so relative and absolute chains end here.
MemoryDisk::MemoryDisk() {
  nodes_[""] = {Kind::kDirectory, {}, 0755};
  nodes_["/"] = {Kind::kDirectory, {}, 0755};
}

std::string MemoryDisk::Normal(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Using <= lets a trailing slash or an empty path still yield a final, empty part, which is then
  // skipped like "." parts.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    // ".." drops the previous part, or nothing when there is none: "a//./b/../c/" gives "a/c",
    // "../x" gives "x" and "/../x" gives "/x".
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    start = slash + 1;
  }
  std::string normal = !path.empty() && path[0] == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) normal += '/';
    normal += parts[i];
  }
  return normal;
}

// "a/b" gives "a", "/a" gives "/", and "a" gives "".
std::string MemoryDisk::Parent(const std::string& normalPath) {
  const size_t slash = normalPath.rfind('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return normalPath.substr(0, slash);
}

const MemoryDisk::Node* MemoryDisk::Resolve(const std::string& path) const {
  std::string name = Normal(path);
  // At most eight links are followed; a longer chain or a loop ends as null, the same as a missing
  // name.
  for (int hops = 0; hops < 8; ++hops) {
    auto it = nodes_.find(name);
    if (it == nodes_.end()) return nullptr;
    if (it->second.kind != Kind::kLink) return &it->second;
    const std::string& target = it->second.bytes;
    // A relative target is taken from the link's directory, the current one included.
    const std::string directory = Parent(name);
    // A link "d/l" to "f" goes to "d/f", a link "l" to "f" goes to "f", and an absolute target is
    // taken as it stands.
    name = Normal(!target.empty() && target[0] == '/' ? target
                  : directory.empty()                 ? target
                                                      : directory + "/" + target);
  }
  return nullptr;
}

bool MemoryDisk::SameFile(const std::string& a, const std::string& b) {
  const Node* node = Resolve(a);
  // A missing name is never the same file as anything, not even another missing name.
  return node != nullptr && node == Resolve(b);
}

bool MemoryDisk::ParentExists(const std::string& normalPath) const {
  const Node* parent = Resolve(Parent(normalPath));
  return parent && parent->kind == Kind::kDirectory;
}

void MemoryDisk::AddFile(const std::string& path, std::string bytes, int mode) {
  const std::string name = Normal(path);
  AddDirectory(Parent(name));
  // Assignment replaces whatever node held the name, of any kind.
  nodes_[name] = {Kind::kFile, std::move(bytes), mode};
}

void MemoryDisk::AddDirectory(const std::string& path) {
  std::string name = Normal(path);
  // For "a/b/c" on an empty disk this adds "a/b/c", "a/b" and "a", then stops at "".
  while (!nodes_.contains(name)) {
    nodes_[name] = {Kind::kDirectory, {}, 0755};
    name = Parent(name);
  }
}

void MemoryDisk::AddOther(const std::string& path) {
  const std::string name = Normal(path);
  AddDirectory(Parent(name));
  nodes_[name] = {Kind::kOther, {}, 0644};
}

void MemoryDisk::AddSymlink(const std::string& path, const std::string& target) {
  const std::string name = Normal(path);
  AddDirectory(Parent(name));
  nodes_[name] = {Kind::kLink, target, 0777};
}

std::optional<std::string> MemoryDisk::Contents(const std::string& path) const {
  const Node* node = Resolve(path);
  // A directory, an "other" name or a dangling link all give nullopt.
  if (!node || node->kind != Kind::kFile) return std::nullopt;
  return node->bytes;
}

int MemoryDisk::ModeOf(const std::string& path) const {
  const Node* node = Resolve(path);
  return node ? node->mode : -1;
}

std::vector<std::string> MemoryDisk::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, node] : nodes_) {
    if (name != "" && name != "/") names.push_back(name);
  }
  return names;
}

std::optional<std::string> MemoryDisk::ReadWhole(const std::string& path) {
  ++reads;
  return Contents(path);
}

std::optional<std::string> MemoryDisk::ReadHead(const std::string& path, size_t maxBytes) {
  ++reads;
  std::optional<std::string> bytes = Contents(path);
  if (bytes && bytes->size() > maxBytes) bytes->resize(maxBytes);
  return bytes;
}

EntryKind MemoryDisk::KindOf(const std::string& path, bool noFollow) {
  const Node* node = nullptr;
  if (noFollow) {
    // Without following, a link itself is found and falls to the default case as kOther.
    auto it = nodes_.find(Normal(path));
    if (it != nodes_.end()) node = &it->second;
  } else {
    node = Resolve(path);
    // A link whose target is missing is still a name: PosixDisk's stat fails
    // with ENOENT there too, so it counts as missing when followed.
  }
  if (!node) return EntryKind::kMissing;
  switch (node->kind) {
    case Kind::kFile:
      return EntryKind::kFile;
    case Kind::kDirectory:
      return EntryKind::kDirectory;
    default:
      return EntryKind::kOther;
  }
}

int64_t MemoryDisk::SizeOf(const std::string& path) {
  const Node* node = Resolve(path);
  if (!node || node->kind != Kind::kFile) return -1;
  return static_cast<int64_t>(node->bytes.size());
}

std::vector<DirEntry> MemoryDisk::List(const std::string& directory) {
  std::vector<DirEntry> entries;
  const std::string dir = Normal(directory);
  const Node* node = Resolve(dir);
  if (!node || node->kind != Kind::kDirectory) return entries;
  for (const auto& [name, child] : nodes_) {
    // The two built-in entries are skipped so neither is listed as anyone's child.
    if (name == dir || name == "/" || name.empty() || Parent(name) != dir) continue;
    // Dir "/" with "/a" gives "a", dir "d" with "d/x" gives "x", and dir "" keeps the name whole.
    const std::string leaf = dir.empty() ? name : name.substr(dir == "/" ? 1 : dir.size() + 1);
    // KindOf follows links, so a link to a directory is listed as a directory.
    entries.push_back({leaf, KindOf(name)});
  }
  return entries;  // the map keeps them sorted by name
}

bool MemoryDisk::MakeDirectories(const std::string& path) {
  const std::string name = Normal(path);
  // Only the raw empty path is refused; "." normalizes to "" and succeeds because the current
  // directory exists.
  if (path.empty()) return false;
  if (!failMakeDirectories) {
    // Every part must be a directory or missing, as mkdir -p finds it.
    for (std::string part = name; !part.empty() && part != "/"; part = Parent(part)) {
      const Node* node = Resolve(part);
      if (node && node->kind != Kind::kDirectory) return false;
    }
    AddDirectory(name);
  }
  // With failMakeDirectories set nothing is made, yet a directory that already exists still
  // reports true.
  return KindOf(name) == EntryKind::kDirectory;
}

bool MemoryDisk::Remove(const std::string& path) {
  auto it = nodes_.find(Normal(path));
  // A missing name counts as removed; a link is removed itself, never its target.
  if (it == nodes_.end()) return true;
  if (it->second.kind == Kind::kDirectory) return false;
  nodes_.erase(it);
  return true;
}

bool MemoryDisk::RemoveEmptyDirectory(const std::string& path) {
  const std::string name = Normal(path);
  auto it = nodes_.find(name);
  if (it == nodes_.end()) return true;
  if (it->second.kind != Kind::kDirectory) return false;
  // Every descendant starts with name + "/" and sorts at or after it, so the first key there tells
  // whether the directory has any child.
  auto child = nodes_.lower_bound(name + "/");
  if (child != nodes_.end() && child->first.starts_with(name + "/")) return false;
  nodes_.erase(it);
  return true;
}

bool MemoryDisk::Rename(const std::string& from, const std::string& to) {
  const std::string source = Normal(from);
  const std::string target = Normal(to);
  auto it = nodes_.find(source);
  if (it == nodes_.end() || it->second.kind == Kind::kDirectory) return false;
  // An existing target refuses the rename rather than being replaced.
  if (nodes_.contains(target) || !ParentExists(target)) return false;
  Node node = std::move(it->second);
  nodes_.erase(it);
  nodes_[target] = std::move(node);
  return true;
}

int64_t MemoryDisk::FreeBytes(const std::string&) { return freeBytes; }

bool MemoryDisk::Fails(const std::string& normalPath) const {
  return failWrites ||
         (!failWritesUnder.empty() && normalPath.starts_with(Normal(failWritesUnder) + "/"));
}

WriteResult MemoryDisk::WriteWhole(const std::string& path, std::string_view bytes) {
  ++wholeWrites;
  const std::string name = Normal(path);
  // The counter is raised before the refusal, so failed calls are counted.
  if (Fails(name)) return {false, "cannot write " + path + ": write refused by the test"};
  int mode = 0644;
  if (auto it = nodes_.find(name); it != nodes_.end()) {
    if (it->second.kind == Kind::kLink) {
      return {false, "refusing to write through the symbolic link " + path, true};
    }
    if (it->second.kind != Kind::kFile) {
      return {false, "refusing to write over " + path + ": not a regular file", true};
    }
    // Rewriting keeps the file's mode; a new file gets 0644.
    mode = it->second.mode;
  }
  if (!ParentExists(name)) return {false, "cannot create a temporary file for " + path};
  nodes_[name] = {Kind::kFile, std::string(bytes), mode};
  return {};
}

WriteResult MemoryDisk::Append(const std::string& path, std::string_view bytes) {
  ++appends;
  const std::string name = Normal(path);
  auto it = nodes_.find(name);
  if (it != nodes_.end() && it->second.kind == Kind::kLink) {
    return {false, "refusing to append through the symbolic link " + path, true};
  }
  if (it != nodes_.end() && it->second.kind != Kind::kFile) {
    return {false, "refusing to append to " + path + ": not a regular file", true};
  }
  if (it == nodes_.end() && !ParentExists(name)) return {false, "cannot open " + path};
  // Unlike WriteWhole, kind and directory checks come before the test's failure flag.
  if (Fails(name)) return {false, "cannot append to " + path + ": append refused by the test"};
  // A new name gets a default node: an empty file with mode 0644.
  Node& node = nodes_[name];
  // "a" then "b" gives "a\r\nb"; "a\n" then "b" gives "a\nb"; an empty file gets no separator.
  if (!node.bytes.empty() && node.bytes.back() != '\n') node.bytes += "\r\n";
  node.bytes += bytes;
  return {};
}

}  // namespace platform::fake
