// The test defaults file: a contest's rules kept between contests, in general
// or per band.
#include "core/files/test_defaults_file.h"

#include <set>

#include "core/files/data_file_writer.h"
#include "core/files/disk_space.h"
#include "core/files/test_defaults_keys.h"
#include "core/files/text_lines.h"
#include "core/model/band_table.h"
#include "screen/message_box.h"
#include "text/text_helpers.h"

namespace core {
namespace {

constexpr size_t kLineLength = 255;
constexpr uint16_t kFileErrorHelp = 9;

}  // namespace

std::string TestDefaultsFileName(std::string_view homeDirectory, char band) {
  if (band == ' ') return std::string(homeDirectory) + "/MIRVAK.DEF";
  return BandDirectory(homeDirectory, band) + "/MIRVAK_" + band + ".DEF";
}

std::string TestDefaultsText(const TestDefaults& d) {
  return DefaultsLines({.defaults = d, .comment = {}}, DefaultsForm::kDefFile);
}

void ReadTestDefaultsText(std::string_view bytes, TestDefaults& defaults) {
  // The file has no comment, version or operators of a log: such lines are
  // read and dropped.
  CommentText comment;
  uint8_t version = 0;
  TextLines lines(bytes, kLineLength);
  while (!lines.AtEnd()) {
    ReadDefaultsLine(text::UpperText(lines.Next()), defaults, comment, version);
  }
}

bool LoadTestDefaults(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                      char band, TestDefaults& defaults) {
  defaults = TestDefaults{};
  const std::optional<std::string> bytes =
      disk.ReadWhole(TestDefaultsFileName(homeDirectory, band));
  if (!bytes) {
    screen::MessageBox(s, true, screen::kWarningScheme, " ", "Warning message",
                       "Test defaults not loaded,", "changed to internal settings", kFileErrorHelp);
    return false;
  }
  ReadTestDefaultsText(*bytes, defaults);
  NormaliseTestDefaults(defaults);
  return true;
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
      EnsureBandDirectories(disk, homeDirectory, b, 0);
      std::string name = TestDefaultsFileName(homeDirectory, testDefaultsPerBand ? b : ' ');
      if ((b == band || disk.KindOf(name) == platform::EntryKind::kMissing) &&
          chosen.insert(name).second) {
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
