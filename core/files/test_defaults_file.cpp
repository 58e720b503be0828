// The test defaults file: a contest's rules kept between contests, in general
// or per band.
#include "core/files/test_defaults_file.h"

#include <optional>
#include <set>

#include "core/files/data_file_writer.h"
#include "core/files/disk_space.h"
#include "core/files/test_defaults_keys.h"
#include "core/files/text_lines.h"
#include "core/geography/callsign_check.h"
#include "core/geography/locator.h"
#include "core/model/band_table.h"
#include "screen/message_box.h"
#include "text/key_value.h"
#include "text/text_helpers.h"

namespace core {
namespace {

// TextLines keeps only this many characters of a line, so anything past it is dropped before keys
// are matched.
constexpr size_t kLineLength = 255;
constexpr uint16_t kFileErrorHelp = 9;
constexpr std::string_view kCallCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
constexpr size_t kShownValue = 19;

// Whether an upper-cased key is one that this file holds: the keys the
// writer writes.
bool IsTestDefaultsKey(std::string_view upperKey) {
  // Built once, on first call, from the key table. Only keys flagged inDefFile count, so a file
  // holding just Version, Comment or Band lines has no known lines. The names are upper-cased
  // because ReadTestDefaultsText matches upper-cased lines, and std::less<> lets a string_view be
  // looked up directly.
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> out;
    for (const DefaultsKey& key : DefaultsKeys()) {
      if (key.inDefFile) out.insert(text::UpperText(key.name));
    }
    return out;
  }();
  return keys.contains(upperKey);
}

// The test-defaults editor's rule for the own callsign.
bool IsUsableOwnCall(std::string_view call) {
  // All three tests must pass: the width, then only upper-case letters, digits and '/', then
  // IsValidCallsign. Lower case cannot reach this check because the reader upper-cases each whole
  // line first.
  return call.size() <= kCallsignWidth &&
         call.find_first_not_of(kCallCharacters) == std::string_view::npos && IsValidCallsign(call);
}

void WarnRefused(screen::Screen& s, const RefusedDefault& refused) {
  // Any key other than "OwnCall" gets the locator wording; ReadTestDefaultsText only refuses
  // "OwnCall" and "OwnWWL".
  const std::string line1 =
      refused.key == "OwnCall" ? "Own callsign in test defaults" : "Own locator in test defaults";
  // The value is cut to kShownValue characters, so the 20-character "OZ1ABCDEFGHIJKLMNOP" is shown
  // as "OZ1ABCDEFGHIJKLMNO".
  const std::string line2 = refused.value.empty()
                                ? std::string("is empty")
                                : "not valid: " + refused.value.substr(0, kShownValue);
  screen::MessageBox(s, true, screen::kWarningScheme, " ", "Warning message", line1, line2,
                     kFileErrorHelp);
}

}  // namespace

std::string TestDefaultsFileName(std::string_view homeDirectory, char band) {
  // A space selects the general file in the home directory. Any other character names a file
  // inside the band's directory, e.g. "/h" with 'C' gives "/h/MV_C_144/MIRVAK_C.DEF".
  if (band == ' ') return std::string(homeDirectory) + "/MIRVAK.DEF";
  return BandDirectory(homeDirectory, band) + "/MIRVAK_" + band + ".DEF";
}

std::string TestDefaultsText(const TestDefaults& d) {
  // Uses the data file's header writer in kDefFile form, so only inDefFile keys are written and
  // WWLType is written as a word.
  return DefaultsLines({.defaults = d, .comment = {}}, DefaultsForm::kDefFile);
}

TestDefaultsReading ReadTestDefaultsText(std::string_view bytes, TestDefaults& defaults) {
  // The file has no comment, version or operators of a log: such lines are
  // read and dropped.
  CommentText comment;
  // The comment and version are only sinks that ReadDefaultsLine needs; whatever Comment or
  // Version lines set here is thrown away.
  uint8_t version = 0;
  TestDefaultsReading reading;
  // Each later OwnCall or OwnWWL line overwrites these, so only the last of each is checked.
  std::optional<std::string> ownCall, ownWwl;
  TextLines lines(bytes, kLineLength);
  while (!lines.AtEnd()) {
    const std::string line = text::UpperText(lines.Next());
    // Every line is applied, not only counted ones. An invalid callsign is stored in defaults as
    // it stands and is only reported; an invalid locator is not stored.
    ReadDefaultsLine(line, defaults, comment, version);
    text::KeyValue kv = text::SplitKeyValue(1, line);
    // Unknown keys and data-file-only keys add nothing to knownLines and skip the validity
    // capture.
    if (!IsTestDefaultsKey(kv.key)) continue;
    ++reading.knownLines;
    if (kv.key == "OWNCALL") ownCall = std::move(kv.value);
    if (kv.key == "OWNWWL") ownWwl = std::move(kv.value);
  }
  // This runs after all lines are read. With "OwnWWL=JO55WM", "OwnCall=PA/P" and
  // "OwnWWL=JO55WMXX", both values are refused and OwnWWL stays JO55WM.
  if (ownCall && !IsUsableOwnCall(*ownCall)) reading.refused.push_back({"OwnCall", *ownCall});
  if (ownWwl && !IsValidWwl('N', *ownWwl)) reading.refused.push_back({"OwnWWL", *ownWwl});
  return reading;
}

TestDefaultsLoad LoadTestDefaults(screen::Screen& s, platform::Disk& disk,
                                  std::string_view homeDirectory, char band,
                                  TestDefaults& defaults) {
  // Resetting first makes keys absent from the file take internal values rather than what the
  // caller held. On a missing file the result stays unnormalised.
  defaults = TestDefaults{};
  const std::optional<std::string> bytes =
      disk.ReadWhole(TestDefaultsFileName(homeDirectory, band));
  if (!bytes) {
    screen::MessageBox(s, true, screen::kWarningScheme, " ", "Warning message",
                       "Test defaults not loaded,", "changed to internal settings", kFileErrorHelp);
    return {};
  }
  const TestDefaultsReading reading = ReadTestDefaultsText(*bytes, defaults);
  // Normalising comes before the validity test, so a keyless file also leaves normalised internal
  // defaults.
  NormaliseTestDefaults(defaults);
  // Zero known lines covers an empty file, binary bytes, a file of data-file keys only, and
  // misspelt keys.
  if (reading.knownLines == 0) {
    // Empty, binary or some other file under this name: as good as missing.
    screen::MessageBox(s, true, screen::kWarningScheme, " ", "Warning message",
                       "Test defaults file not valid,", "changed to internal settings",
                       kFileErrorHelp);
    return {};
  }
  // One box per refused value, in the order the values were found.
  for (const RefusedDefault& refused : reading.refused) WarnRefused(s, refused);
  return {.read = true, .refused = reading.refused};
}

bool SaveTestDefaults(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                      char band, const TestDefaults& defaults, std::string_view setupBands,
                      bool testDefaultsPerBand, bool& dialogCancelled) {
  // The space check comes before anything else; on refusal nothing is written.
  if (!CheckDiskSpace(s, disk, DiskCheck::kDefFile, 0, "", dialogCancelled)) return false;
  // Gives true without writing, even for the general file.
  if (setupBands.empty()) return true;

  // The files to write: the general one for " ", else per band in use.
  std::vector<std::string> names;
  if (band == ' ') {
    names.push_back(TestDefaultsFileName(homeDirectory, ' '));
  } else {
    // With testDefaultsPerBand false every band maps to the general file, and the set keeps it to
    // one write.
    std::set<std::string> chosen;
    for (char b : setupBands) {
      // Characters of setupBands that are not band letters are skipped.
      if (!IsBandLetter(b)) continue;
      // The directory is made even when no file is written there, and before KindOf is asked.
      EnsureBandDirectories(disk, homeDirectory, b, 0);
      std::string name = TestDefaultsFileName(homeDirectory, testDefaultsPerBand ? b : ' ');
      // The given band's file is always rewritten; others are written only when missing. Without
      // per-band files, band 'B' with setupBands "ACE" leaves an existing general file untouched.
      if ((b == band || disk.KindOf(name) == platform::EntryKind::kMissing) &&
          chosen.insert(name).second) {
        names.push_back(std::move(name));
      }
    }
  }
  // The text is built once and is the same for every file.
  const std::string text = TestDefaultsText(defaults);
  for (const std::string& name : names) {
    // Writing stops at the first failure, and files already written stay.
    if (const platform::WriteResult written = disk.WriteWhole(name, text); !written.ok) {
      ShowWriteError(s, "to save .DEF file", written);
      dialogCancelled = true;
      return false;
    }
  }
  return true;
}

}  // namespace core
