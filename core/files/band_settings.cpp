// The band display settings file.
#include "core/files/band_settings.h"

#include "core/files/data_file_writer.h"
#include "core/files/disk_space.h"
#include "core/files/text_lines.h"
#include "core/model/band_table.h"
#include "text/key_value.h"
#include "text/text_helpers.h"

namespace core {
namespace {

// Line length handed to TextLines when the settings file is split into lines.
constexpr size_t kLineLength = 255;
// Width to which PreWWL and WWLCenter are cut.
constexpr size_t kTextWidth = 4;

// A locator field letter A..R, else the value held.
void ReadFieldLetter(std::string_view value, char& letter) {
  // An empty value keeps the letter already held.
  if (value.empty()) return;
  const char c = text::UpperChar(value[0]);
  // Lower-case letters are accepted through UpperChar. "S" or any letter past R leaves the held
  // value.
  if (c >= 'A' && c <= 'R') letter = c;
}

}  // namespace

std::string BandSettingsFileName(std::string_view homeDirectory, char band) {
  // For example, "/h" with band 'C' gives "/h/MV_C_144/MIRVAK_C.BND".
  return BandDirectory(homeDirectory, band) + "/MIRVAK_" + band + ".BND";
}

std::string BandSettingsText(const BandSettings& b) {
  std::string out;
  out += "WWLCh1Left=" + std::string(1, b.WWLCh1Left) + "\r\n";
  out += "WWLCh1Right=" + std::string(1, b.WWLCh1Right) + "\r\n";
  out += "WWLCh2Bottom=" + std::string(1, b.WWLCh2Bottom) + "\r\n";
  out += "WWLCh2Top=" + std::string(1, b.WWLCh2Top) + "\r\n";
  out += "PreWWL=" + b.PreWWL + "\r\n";
  out += "WWLCenter=" + b.WWLCenter + "\r\n";
  out += "kmBell=" + text::NumberText(b.kmBell);  // the file ends right after the number
  return out;
}

void ReadBandSettingsText(std::string_view bytes, BandSettings& b) {
  TextLines lines(bytes, kLineLength);
  while (!lines.AtEnd()) {
    // Keys are compared in upper case, so "wwlch1left" matches. A key not in the list is ignored.
    const text::KeyValue kv = text::SplitKeyValue(2, lines.Next());
    if (kv.key == "WWLCH1LEFT") {
      ReadFieldLetter(kv.value, b.WWLCh1Left);
    } else if (kv.key == "WWLCH1RIGHT") {
      ReadFieldLetter(kv.value, b.WWLCh1Right);
    } else if (kv.key == "WWLCH2BOTTOM") {
      ReadFieldLetter(kv.value, b.WWLCh2Bottom);
    } else if (kv.key == "WWLCH2TOP") {
      ReadFieldLetter(kv.value, b.WWLCh2Top);
    } else if (kv.key == "PREWWL") {
      // A longer text is cut, so "JO55WM" becomes "JO55".
      b.PreWWL = kv.value.substr(0, kTextWidth);
    } else if (kv.key == "WWLCENTER") {
      b.WWLCenter = kv.value.substr(0, kTextWidth);
    } else if (kv.key == "KMBELL") {
      // A non-number, or a number outside 0..32767 such as -5 or 40000, keeps the value held.
      b.kmBell = text::TextToNumber(kv.value, 0, 32767, b.kmBell);
    }
  }
}

BandSettings LoadBandSettings(platform::Disk& disk, std::string_view homeDirectory, char band) {
  BandSettings settings;
  // Without a file, the defaults of BandSettings stay.
  if (auto bytes = disk.ReadWhole(BandSettingsFileName(homeDirectory, band))) {
    ReadBandSettingsText(*bytes, settings);
  }
  return settings;
}

bool SaveBandSettings(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                      char band, const BandSettings& settings, bool& dialogCancelled) {
  // The guard runs before anything is created on disk, so a refusal leaves no trace.
  if (!CheckDiskSpace(s, disk, DiskCheck::kBandSettings, 0, "", dialogCancelled)) return false;
  // Makes the band directory where it is missing, so the write has a place to go.
  EnsureBandDirectories(disk, homeDirectory, band, 0);
  const platform::WriteResult written =
      disk.WriteWhole(BandSettingsFileName(homeDirectory, band), BandSettingsText(settings));
  if (!written.ok) {
    ShowWriteError(s, "to save .BND file", written);
    // A failed write also sets dialogCancelled, just like a refusal.
    dialogCancelled = true;
    return false;
  }
  return true;
}

}  // namespace core
