// The test defaults file: a contest's rules kept between contests, in general
// or per band.
#include "core/files/test_defaults_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "core/model/band_table.h"
#include "core/files/data_file.h"
#include "core/files/disk_space.h"
#include "core/files/text_lines.h"
#include "core/geography/locator.h"
#include "core/geography/callsign_check.h"
#include "screen/files.h"
#include "screen/message_box.h"
#include "text/key_value.h"
#include "text/text_helpers.h"

namespace core {
namespace {

constexpr size_t kLineLength = 255;
constexpr uint16_t kFileErrorHelp = 9;
constexpr std::string_view kCallCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
constexpr size_t kShownValue = 19;

const char* WwlTypeWord(char type) {
  switch (type) {
    case 'S':
      return "Short";
    case 'E':
      return "Extended";
    default:
      return "Normal";
  }
}

// Whether an upper-cased key is one that this file holds: the keys the
// writer writes.
bool IsTestDefaultsKey(std::string_view upperKey) {
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> out;
    const std::string text = TestDefaultsText(TestDefaults{});
    TextLines lines(text, kLineLength);
    while (!lines.AtEnd()) out.insert(text::SplitKeyValue(1, text::UpperText(lines.Next())).key);
    return out;
  }();
  return keys.contains(upperKey);
}

// The test-defaults editor's rule for the own callsign.
bool IsUsableOwnCall(std::string_view call) {
  return call.size() <= kCallsignWidth &&
         call.find_first_not_of(kCallCharacters) == std::string_view::npos && IsValidCallsign(call);
}

void WarnRefused(screen::Screen& s, const RefusedDefault& refused) {
  const std::string line1 =
      refused.key == "OwnCall" ? "Own callsign in test defaults" : "Own locator in test defaults";
  const std::string line2 = refused.value.empty()
                                ? std::string("is empty")
                                : "not valid: " + refused.value.substr(0, kShownValue);
  screen::MessageBox(s, true, screen::kWarningScheme, " ", "Warning message", line1, line2,
                     kFileErrorHelp);
}

}  // namespace

std::string TestDefaultsFileName(std::string_view homeDirectory, char band) {
  if (band == ' ') return std::string(homeDirectory) + "/MIRVAK.DEF";
  return BandDirectory(homeDirectory, band) + "/MIRVAK_" + band + ".DEF";
}

std::string TestDefaultsText(const TestDefaults& d) {
  std::string out;
  auto line = [&out](std::string_view key, std::string_view value) {
    out += key;
    out += '=';
    out += value;
    out += "\r\n";
  };
  auto number = [&line](std::string_view key, int value) { line(key, text::NumberText(value)); };
  line("OwnCall", d.OwnCall);
  line("OwnWWL", d.OwnWWL);
  line("OwnOptionalExchange", d.OwnOptionalExchange);
  number("RSTUsed", d.RSTUsed);
  number("QSOUsed", d.QSOUsed);
  number("WWLUsed", d.WWLUsed);
  line("WWLType", WwlTypeWord(d.WWLType));
  line("ShortToNormal", d.ShortToNormal ? "Yes" : "No");
  line("OptionalExchangeType", d.OptionalExchangeType);
  line("InsertOptionalExchange", d.InsertOptionalExchange ? "Yes" : "No");
  number("QSOPointsMultiplier", d.QSOPointsMultiplier);
  number("MinQSOPoints", d.MinQSOPoints);
  number("MaxQSOPoints", d.MaxQSOPoints);
  number("QSOCalcMethod", d.QSOCalcMethod);
  number("WWLBonus", d.WWLBonus);
  number("WWLMultiplier", d.WWLMultiplier);
  number("DXCCBonus", d.DXCCBonus);
  number("DXCCMultiplier", d.DXCCMultiplier);
  number("OptionalExchangeBonus", d.OptionalExchangeBonus);
  number("OptionalExchangeMultiplier", d.OptionalExchangeMultiplier);
  number("TotalCalcMethod", d.TotalCalcMethod);
  return out;
}

TestDefaultsReading ReadTestDefaultsText(std::string_view bytes, TestDefaults& defaults) {
  // The file has no comment, version or operators of a log: such lines are
  // read and dropped.
  CommentText comment;
  uint8_t version = 0;
  TestDefaultsReading reading;
  std::optional<std::string> ownCall, ownWwl;
  TextLines lines(bytes, kLineLength);
  while (!lines.AtEnd()) {
    const std::string line = text::UpperText(lines.Next());
    ReadDefaultsLine(line, defaults, comment, version);
    text::KeyValue kv = text::SplitKeyValue(1, line);
    if (!IsTestDefaultsKey(kv.key)) continue;
    ++reading.knownLines;
    if (kv.key == "OWNCALL") ownCall = std::move(kv.value);
    if (kv.key == "OWNWWL") ownWwl = std::move(kv.value);
  }
  if (ownCall && !IsUsableOwnCall(*ownCall)) reading.refused.push_back({"OwnCall", *ownCall});
  if (ownWwl && !IsValidWwl('N', *ownWwl)) reading.refused.push_back({"OwnWWL", *ownWwl});
  return reading;
}

TestDefaultsLoad LoadTestDefaults(screen::Screen& s, std::string_view homeDirectory, char band,
                                  TestDefaults& defaults) {
  defaults = TestDefaults{};
  const std::string name = TestDefaultsFileName(homeDirectory, band);
  if (!screen::FileExists(name)) {
    screen::MessageBox(s, true, screen::kWarningScheme, " ", "Warning message",
                       "Test defaults not loaded,", "changed to internal settings", kFileErrorHelp);
    return {};
  }
  std::string bytes;
  {
    std::ifstream file(name, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  const TestDefaultsReading reading = ReadTestDefaultsText(bytes, defaults);
  NormaliseTestDefaults(defaults);
  if (reading.knownLines == 0) {
    // Empty, binary or some other file under this name: as good as missing.
    screen::MessageBox(s, true, screen::kWarningScheme, " ", "Warning message",
                       "Test defaults file not valid,", "changed to internal settings",
                       kFileErrorHelp);
    return {};
  }
  for (const RefusedDefault& refused : reading.refused) WarnRefused(s, refused);
  return {.read = true, .refused = reading.refused};
}

bool SaveTestDefaults(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                      char band, const TestDefaults& defaults, std::string_view setupBands,
                      bool testDefaultsPerBand, bool& dialogCancelled) {
  if (!CheckDiskSpace(s, disk, DiskCheck::kDefFile, 0, "", dialogCancelled)) return false;
  if (setupBands.empty()) return true;

  // The files to write: the general one for " ", else per band in use.
  std::vector<std::string> names;
  if (band == ' ') {
    names.push_back(TestDefaultsFileName(homeDirectory, ' '));
  } else {
    std::set<std::string> chosen;
    for (char b : setupBands) {
      if (!IsBandLetter(b)) continue;
      EnsureBandDirectories(homeDirectory, b, 0);
      std::string name = TestDefaultsFileName(homeDirectory, testDefaultsPerBand ? b : ' ');
      if ((b == band || !screen::FileExists(name)) && chosen.insert(name).second) {
        names.push_back(std::move(name));
      }
    }
  }
  const std::string text = TestDefaultsText(defaults);
  for (const std::string& name : names) {
    if (!disk.WriteWhole(name, text).ok) {
      ShowWriteError(s, "to save .DEF file");
      dialogCancelled = true;
      return false;
    }
  }
  return true;
}

}  // namespace core
