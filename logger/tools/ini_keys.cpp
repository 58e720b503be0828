#include "logger/tools/ini_keys.h"

#include <optional>

#include "core/files/disk_space.h"
#include "text/key_value.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

/// The key as the reader compares it: upper case, without blanks.
std::string ReaderKey(const std::string& name) { return text::SplitKeyValue(1, name + "=").key; }

/// The comment at the end of a key line, with the blank before it; empty
/// when there is none.
std::string TrailingComment(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "";
  const size_t bang = line.find('!', equals);
  return bang == std::string_view::npos ? "" : " " + std::string(line.substr(bang));
}

}  // namespace

std::string ReplaceIniKeys(std::string_view text, const std::vector<IniKey>& keys) {
  std::vector<bool> written(keys.size(), false);
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;

    const std::string key = text::SplitKeyValue(1, line).key;
    size_t match = keys.size();
    for (size_t i = 0; i < keys.size() && !key.empty(); ++i) {
      if (ReaderKey(keys[i].name) == key) match = i;
    }
    if (match == keys.size()) {
      out += line;
    } else {
      out += keys[match].name + "=" + keys[match].value + TrailingComment(line);
      written[match] = true;
    }
    out += "\r\n";
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!written[i]) out += keys[i].name + "=" + keys[i].value + "\r\n";
  }
  return out;
}

platform::WriteResult SaveIniKeys(RunContext& run, const std::vector<IniKey>& keys) {
  const std::string path =
      run.HomeDirectory.empty() ? "MIRVAK.INI" : run.HomeDirectory + "/MIRVAK.INI";
  const std::optional<std::string> old = run.disk.ReadWhole(path);
  if (!old && run.disk.KindOf(path) != platform::EntryKind::kMissing) {
    // A file that is there but cannot be read would lose every other key.
    return {false, "MIRVAK.INI not readable"};
  }
  if (!core::CheckDiskSpace(run.screen, run.disk, core::DiskCheck::kIniFile, 0, "",
                            run.DialogCancelled)) {
    return {false, "not enough disk space"};
  }
  return run.disk.WriteWhole(path, ReplaceIniKeys(old.value_or(""), keys));
}

}  // namespace logger
