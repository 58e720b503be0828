/*
 * Splits settings text into lines and keys each line through text::SplitKeyValue. It rebuilds the
 * text with the given values replacing the values of matching lines, keeping every other line and
 * its order. SaveKeyLines reads the old file, merges, and writes it whole, starting from
 * newFileText only when nothing is at the path.
 */
#include "core/files/key_lines.h"

#include <optional>
#include <set>

#include "text/key_value.h"

namespace core {

std::vector<std::string_view> SettingsLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Empty text gives no lines, and a final LF adds no empty line because start then equals the
  // size.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Exactly one CR is stripped, so CR LF and LF lines compare alike.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string LineKey(std::string_view line) { return text::SplitKeyValue(1, line).key; }

std::string MergeKeyLines(std::string_view oldText, const KeyLineValues& values) {
  auto find = [&values](const std::string& key) -> const std::pair<std::string, std::string>* {
    // A comment or blank line has an empty key and never matches, even against a value whose own
    // key is empty.
    if (key.empty()) return nullptr;
    // Both sides go through LineKey, so "message name 1" matches "MessageName1"; with duplicate
    // keys in values the first one wins.
    for (const auto& value : values)
      if (LineKey(value.first) == key) return &value;
    return nullptr;
  };
  std::string out;
  // Records which values found a line; each matching line gets its value, and only values never
  // found are appended.
  std::set<const std::pair<std::string, std::string>*> written;
  for (std::string_view line : SettingsLines(oldText)) {
    const auto* value = find(LineKey(line));
    if (value == nullptr) {
      out += line;
    } else {
      // The key as the user wrote it, the new value, and the user's comment.
      const size_t comment = line.find('!');
      const std::string_view body = line.substr(0, comment);
      const size_t eq = body.find('=');
      // A key line without '=' gets one; "message name 1 = Old" keeps "message name 1 =" and then
      // gets the new value.
      out += eq == std::string_view::npos ? std::string(body) + "=" : body.substr(0, eq + 1);
      out += value->second;
      if (comment != std::string_view::npos) {
        // One blank goes before the kept comment, replacing whatever spacing the old value had.
        out += ' ';
        out += line.substr(comment);
      }
      written.insert(value);
    }
    // Every line gets CR LF, including a last line that had no end.
    out += "\r\n";
  }
  for (const auto& value : values) {
    if (written.contains(&value)) continue;
    // Added keys use the spelling given in values.
    out += value.first + "=" + value.second + "\r\n";
  }
  return out;
}

platform::WriteResult SaveKeyLines(platform::Disk& disk, const std::string& path,
                                   const KeyLineValues& values, std::string_view newFileText) {
  const std::optional<std::string> old = disk.ReadWhole(path);
  // Only a missing entry falls back to newFileText; anything present but unreadable is refused
  // rather than overwritten.
  if (!old && disk.KindOf(path) != platform::EntryKind::kMissing) {
    return {false, "file not readable"};
  }
  return disk.WriteWhole(path, MergeKeyLines(old ? std::string_view(*old) : newFileText, values));
}

}  // namespace core
