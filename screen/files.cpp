#include "screen/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace screen {
namespace fs = std::filesystem;

namespace {

bool IsReadableFile(const std::string& name) {
  if (name.empty() || name.back() == '/') return false;
  std::error_code ec;
  if (fs::is_directory(name, ec)) return false;
  std::ifstream in(name, std::ios::binary);
  if (!in.is_open()) return false;
  in.close();
  return !in.fail();
}

}  // namespace

bool FileExists(const std::string& name) { return IsReadableFile(name); }

int64_t FileSizeOf(const std::string& name) {
  if (!FileExists(name)) return -1;
  std::error_code ec;
  const auto size = fs::file_size(name, ec);
  return ec ? -1 : static_cast<int64_t>(size);
}

bool DirectoryExists(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  return fs::is_directory(dir, ec);
}

bool DriveWritable(const std::string& directory) {
  const std::string base = directory.empty() ? std::string() : directory + "/";
  // Exclusive creation: an existing file of that name is left alone and the
  // next name is tried.
  for (char suffix : std::string_view("SABCDEFGHI")) {
    std::string name = base + "~2730PA" + suffix + ".TMP";
    std::FILE* f = std::fopen(name.c_str(), "wx");
    if (f == nullptr) {
      if (errno == EEXIST) continue;
      return false;
    }
    std::fclose(f);
    std::error_code ec;
    fs::remove(name, ec);
    return true;
  }
  return false;
}

int EraseFile(const std::string& name) {
  if (!FileExists(name)) {
    std::error_code ec;
    return fs::exists(name, ec) ? kAccessDenied : kFileNotFound;
  }
  std::error_code ec;
  return fs::remove(name, ec) ? 0 : kAccessDenied;
}

bool CopyFile(const std::string& source, const std::string& target) {
  std::error_code ec;
  if (fs::exists(target, ec) && fs::equivalent(source, target, ec)) return false;
  std::ifstream in(source, std::ios::binary);
  if (!in.is_open()) return false;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return false;
  std::array<char, 4096> block;
  while (in) {
    in.read(block.data(), block.size());
    const std::streamsize got = in.gcount();
    if (got > 0 && !out.write(block.data(), got)) return false;
    if (got < static_cast<std::streamsize>(block.size())) break;
  }
  if (in.bad()) return false;
  out.close();
  return !out.fail();
}

std::string ProgramDirectory(platform::Environment& env, const std::string& envName) {
  if (auto value = env.Get(envName.substr(0, 8)); value.has_value() && !value->empty())
    return *value;
  const std::string path = env.ExecutablePath();
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash);
}

}  // namespace screen
