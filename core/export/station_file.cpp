/*
 * Reads and writes STATION.INI as "Key=value" lines. The kStationKeys table pairs each key with a
 * StationData member pointer, so parsing and writing share one table and the same order. Every
 * value passes through CleanValue both when read and when written, which makes written data read
 * back unchanged. The file is read and replaced whole through the disk.
 */
#include "core/export/station_file.h"

#include "text/key_value.h"
#include "text/text_helpers.h"

namespace core {
namespace {

// SplitKeyValue mode: comment dropped, value trimmed, case kept.
constexpr int kTrimmedValue = 1;

// What a value of the file can hold: no control characters and no "!" (it
// starts a comment), at most kStationValueWidth characters, no outer blanks.
std::string CleanValue(std::string_view value) {
  std::string out;
  for (const char c : value) {
    // Control bytes, DEL and "!" are dropped. The unsigned cast keeps bytes of 0x80 and above.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != '!') out += c;
  }
  // The value is cut to 60 characters before it is trimmed, so leading blanks use up part of the
  // width. For example, " +45 1234" CR LF "CQSOP=1 ! home" becomes "+45 1234CQSOP=1  home".
  return text::TrimChars(" ", std::string_view(out).substr(0, kStationValueWidth));
}

}  // namespace

std::string StationFilePath(std::string_view homeDirectory) {
  // An empty home directory gives the bare file name.
  if (homeDirectory.empty()) return std::string(kStationFileName);
  return std::string(homeDirectory) + "/" + std::string(kStationFileName);
}

StationData ParseStationText(std::string_view text) {
  StationData station;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const text::KeyValue kv = text::SplitKeyValue(kTrimmedValue, line);
    for (const StationKey& key : kStationKeys) {
      // The split key comes without blanks and in upper case, as " r name " matching RName in the
      // test shows, so the table key is upper-cased to meet it. When a key appears twice, the
      // later line wins.
      if (kv.key == text::UpperText(key.key)) {
        station.*key.field = CleanValue(kv.value);
        break;
      }
    }
  }
  return station;
}

std::string StationText(const StationData& station) {
  std::string out;
  for (const StationKey& key : kStationKeys) {
    out += key.key;
    out += '=';
    // The value is cleaned on writing as well, so a CR, an LF or a "!" inside it can never start a
    // new line or a comment.
    out += CleanValue(station.*key.field);
    out += "\r\n";
  }
  return out;
}

StationData ReadStationFile(platform::Disk& disk, std::string_view homeDirectory) {
  const std::optional<std::string> text = disk.ReadWhole(StationFilePath(homeDirectory));
  // A missing or unreadable file gives empty data.
  return text ? ParseStationText(*text) : StationData{};
}

platform::WriteResult WriteStationFile(platform::Disk& disk, std::string_view homeDirectory,
                                       const StationData& station) {
  return disk.WriteWhole(StationFilePath(homeDirectory), StationText(station));
}

}  // namespace core
