// F1 on a field of the set-up screens: every row has a help section of its
// own in the help file that ships, and F1 in the row shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/posix_disk.h"
#include "screen/help_file.h"
#include "screen/screen_fixture.h"
#include "setup/band_settings_page.h"
#include "setup/setup_config.h"
#include "setup/setup_fixture.h"
#include "setup/setup_pages.h"
#include "setup/station_file.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

using platform::fake::KeysExhausted;
namespace scan = platform::scan;

const std::string kDataDirectory = MIRVAK_SOURCE_DIR "/data";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The header line of each section of the help file ("[4201] SetupBands").
std::map<int, std::string> SectionHeaders(const std::string& bytes) {
  std::map<int, std::string> headers;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    const size_t close = line.find(']');
    if (line.starts_with('[') && close != std::string::npos)
      headers[std::stoi(line.substr(1, close - 1))] = line;
    start = end + 2;
  }
  return headers;
}

/// One row of a set-up screen and what its help section must say.
struct HelpedRow {
  std::string name;  ///< the key, or what the row is
  uint16_t help;
  std::string defaultLine;  ///< a line the section holds; empty: none asked
  bool opensDevice;
};

std::vector<HelpedRow> EveryRow() {
  std::vector<HelpedRow> rows = {
      {"Callsign at the first start", kFirstStartCallHelp, "", false},
      {"Locator at the first start", kFirstStartLocatorHelp, "", false},
  };
  for (const StationKey& key : StationKeys())
    rows.push_back({key.key, key.help, "Up to 60 characters. Default: empty", false});
  const SetupConfig defaults;
  for (int page = 2; page <= kPageCount; ++page) {
    for (const PageKey& pageKey : PageKeys(page)) {
      const std::string value = FindSetupKey(pageKey.key)->write(defaults);
      rows.push_back({pageKey.key, pageKey.help, "Default: " + (value.empty() ? "empty" : value),
                      OpensDevice(pageKey.key)});
    }
  }
  const std::vector<std::string> bandDefaults = BandSettingValues(core::BandSettings{});
  for (size_t i = 0; i < BandSettingKeys().size(); ++i) {
    const BandSettingKey& key = BandSettingKeys()[i];
    const std::string& value = bandDefaults[i];
    rows.push_back({key.key, key.help, "Default: " + (value.empty() ? "empty" : value), false});
  }
  return rows;
}

TEST(FieldHelpTest, EveryKeyIsListedOnceWithAnExplanationOfItsOwn) {
  std::map<std::string, int> pagesOf;
  for (int page = 2; page <= kPageCount; ++page) {
    for (const PageKey& pageKey : PageKeys(page)) {
      ++pagesOf[pageKey.key];
      EXPECT_NE(pageKey.explanation, pageKey.key) << "a bare key name as its label";
      EXPECT_LE(pageKey.explanation.size(), 38u) << pageKey.key;
      EXPECT_NE(pageKey.help, 0) << pageKey.key << " has no help of its own";
    }
  }
  for (const SetupKey& key : SetupKeys())
    EXPECT_EQ(pagesOf[key.name], 1) << key.name << " is not on exactly one page";
  EXPECT_EQ(pagesOf.size(), SetupKeys().size());
}

// Each section is found under its number, names its key in the header line,
// and reads as the others do: an upper-case heading, the default as the
// program has it, the note that the device is opened again exactly where the
// key names a device, and the keys on the last line.
TEST(FieldHelpTest, EveryRowHasASectionOfItsOwnInTheHelpFile) {
  const std::string bytes = ReadBytes(kDataDirectory + "/MV_ENG.HLP");
  ASSERT_FALSE(bytes.empty());
  const std::map<int, std::string> headers = SectionHeaders(bytes);
  platform::PosixDisk disk;
  std::set<int> helps;
  for (const HelpedRow& row : EveryRow()) {
    SCOPED_TRACE(row.name + " [" + std::to_string(row.help) + "]");
    EXPECT_TRUE(helps.insert(row.help).second) << "the help of another row";
    EXPECT_GE(row.help, 4000);
    EXPECT_LE(row.help, 4999);
    const auto header = headers.find(row.help);
    ASSERT_NE(header, headers.end());
    EXPECT_EQ(header->second, "[" + std::to_string(row.help) + "] " + row.name);

    const screen::HelpSection section =
        screen::LoadHelpSection(disk, kDataDirectory, "ENG", row.help);
    ASSERT_GE(section.lines.size(), 4u);
    const std::string& heading = section.lines.front();
    EXPECT_FALSE(heading.empty());
    EXPECT_EQ(text::UpperText(heading), heading) << "the heading is not in upper case";
    EXPECT_LE(section.width, 60);
    const auto holds = [&section](const std::string& wanted) {
      for (const std::string& line : section.lines)
        if (line == wanted) return true;
      return false;
    };
    if (!row.defaultLine.empty()) {
      EXPECT_TRUE(holds(row.defaultLine)) << row.defaultLine;
    }
    EXPECT_EQ(holds("The device is opened again when the set-up is saved."), row.opensDevice);
    EXPECT_NE(section.lines.back().find("ESC"), std::string::npos) << section.lines.back();
  }
  // No section of the block is left without a row.
  for (const auto& [context, header] : headers) {
    if (context >= 4000 && context <= 4999) {
      EXPECT_TRUE(helps.contains(context)) << header;
    }
  }
}

struct FieldHelpScreenTest : testing::SetupFixture {
  FieldHelpScreenTest() {
    WriteFile("MV_ENG.HLP", ReadBytes(kDataDirectory + "/MV_ENG.HLP"));
    screen.disk = &disk;
    uint8_t setupByte = 0;
    setup.StartupStep1(setupByte);
  }
};

// F1 in a row of each kind shows that row's section (the help waits for its
// Esc when the keys run out); the page's own help would show another heading.
TEST_F(FieldHelpScreenTest, F1InARowShowsTheSectionOfThatRow) {
  const struct {
    const char* kind;
    bool firstStart;
    std::string keys;  // 0 stands for Down
    const char* heading;
  } cases[] = {
      {"flag row", false, "3", "EMPTY ENTER STORES A COMPLETE QSO, Y/N"},
      {"text row", false, std::string("4") + '\0', "CALL DATABASE FILE"},
      {"last keyer row", false, "5" + std::string(30, '\0'), "KEYER LINK OF KEYER KIND 3"},
      {"band settings row", false, "8E" + std::string(6, '\0'),
       "DISTANCE ALARM ABOVE KM, 0..32767"},
      {"band settings OK mark", false, "8E" + std::string(7, '\0'), "BAND DISPLAY SETTINGS"},
      // Past the warning of the missing MIRVAK.DEF and the test-defaults editor.
      {"STATION.INI row", false, std::string("1 \x1b") + std::string(3, '\0'), "EXCHANGE SENT"},
      {"first start field", true, std::string("OK1ABC") + '\0', "YOUR LOCATOR (WWL), 6 CHARACTERS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    for (char key : c.keys) {
      if (key == 0)
        keyboard.PressScan(scan::kDown);
      else
        keyboard.PressChar(key);
    }
    keyboard.PressScan(scan::kF1);
    if (c.firstStart) {
      EXPECT_THROW(setup.FirstStart(), KeysExhausted);
    } else {
      EXPECT_THROW(setup.ChangeSetup(), KeysExhausted);
    }
    const std::string page = screen::testing::PageRows(terminal.shown, 1, 25);
    EXPECT_NE(page.find(c.heading), std::string::npos) << page;
  }
}

}  // namespace
}  // namespace setup
