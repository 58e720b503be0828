// The English help file that ships with the programs: every help context that
// a screen passes to F1 must find its section, whole and within the reader's
// limits, since the reader silently cuts what does not fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/posix_disk.h"
#include "screen/help_file.h"

namespace screen {
namespace {

const std::string kDataDirectory = MIRVAK_SOURCE_DIR "/data";
const std::string kHelpFile = kDataDirectory + "/MV_ENG.HLP";

// The help contexts the programs pass to F1.
std::set<uint16_t> PassedContexts() {
  std::set<uint16_t> contexts = {
      0,     // message boxes without a topic of their own
      9,     // warnings: duplicate, locator or report, log full, disk full
      11,    // main menu
      12,    // band menu
      14,    // contest file selection
      15,    // multiband selection window
      16,    // post-contest menu
      20,    // contest comment
      21,    // operator
      22,    // call database missing
      23,    // backup copy
      24,    // mode of new QSOs
      25,    // leave the band
      26,    // a log of this date exists
      27,    // leaving a log that is not saved
      1104,  // QSO entry line
      1106,  // find in the log
      1107,  // find in the call database
      1109,  // new band window
      1125,  // worked rover window
      1128,  // already worked question
      1130,  // delete QSO
      1131,  // insert QSO
      1132,  // operator of the next QSOs
      1133,  // note
      1134,  // calculator
      1150,  // stored messages
      1151,  // voice message
  };
  contexts.insert(300);  // test-defaults editor as a whole (F1 on its OK mark)
  // Test-defaults editor fields (307 belongs to no field).
  for (uint16_t c = 301; c <= 321; ++c)
    if (c != 307) contexts.insert(c);
  // The set-up menu, its pages 1..8, and the first start's form.
  for (uint16_t c = 400; c <= 408; ++c) contexts.insert(c);
  contexts.insert(410);
  // QSO editor fields, operator to QSL card.
  for (uint16_t c = 1114; c <= 1124; ++c) contexts.insert(c);
  return contexts;
}

// The fields of the set-up screens have a block of their own; the set-up's
// tests match its sections with the rows that pass them.
constexpr uint16_t kSetupFieldsFirst = 4000, kSetupFieldsLast = 4999;

bool InSetupFieldBlock(uint16_t context) {
  return context >= kSetupFieldsFirst && context <= kSetupFieldsLast;
}

struct RawSection {
  std::string header;
  std::vector<std::string> lines;
};

// The file as stored: the lines between section headers, nothing cut.
struct RawHelpFile {
  std::string bytes;
  std::vector<std::string> lines;  // without their line ends
  std::map<uint16_t, RawSection> sections;
  std::vector<std::string> badHeaders;
  std::vector<uint16_t> repeatedContexts;
};

RawHelpFile ReadRaw(const std::string& path) {
  RawHelpFile raw;
  std::ifstream in(path, std::ios::binary);
  raw.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  size_t start = 0;
  while (start < raw.bytes.size()) {
    size_t end = raw.bytes.find("\r\n", start);
    if (end == std::string::npos) end = raw.bytes.size();
    raw.lines.push_back(raw.bytes.substr(start, end - start));
    start = end + 2;
  }
  RawSection* current = nullptr;
  for (const std::string& line : raw.lines) {
    if (!line.starts_with('[')) {
      if (current != nullptr) current->lines.push_back(line);
      continue;
    }
    current = nullptr;
    const size_t close = line.find(']');
    const std::string digits = close == std::string::npos ? "" : line.substr(1, close - 1);
    if (digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(digits) > 65535) {
      raw.badHeaders.push_back(line);
      continue;
    }
    const auto context = static_cast<uint16_t>(std::stoi(digits));
    auto [it, fresh] = raw.sections.try_emplace(context, RawSection{line, {}});
    if (!fresh) {
      raw.repeatedContexts.push_back(context);
      continue;
    }
    current = &it->second;
  }
  return raw;
}

class HelpTextTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { raw_ = new RawHelpFile(ReadRaw(kHelpFile)); }
  static void TearDownTestSuite() {
    delete raw_;
    raw_ = nullptr;
  }
  static RawHelpFile* raw_;
  platform::PosixDisk disk_;  // the help file as shipped
};
RawHelpFile* HelpTextTest::raw_ = nullptr;

TEST_F(HelpTextTest, FileIsPrintableAsciiWithCrLfLineEnds) {
  ASSERT_FALSE(raw_->bytes.empty()) << kHelpFile;
  EXPECT_TRUE(raw_->bytes.ends_with("\r\n"));
  int lineNo = 0;
  for (const std::string& line : raw_->lines) {
    ++lineNo;
    for (char c : line)
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E)
          << "line " << lineNo << " holds byte " << int(static_cast<unsigned char>(c))
          << " (a lone CR or LF, a tab or a non-ASCII byte)";
  }
}

TEST_F(HelpTextTest, LinesFitTheHelpWindow) {
  int lineNo = 0;
  for (const std::string& line : raw_->lines) {
    ++lineNo;
    EXPECT_LE(line.size(), kHelpLineMax) << "line " << lineNo << ": " << line;
  }
}

TEST_F(HelpTextTest, SectionsAreExactlyThePassedContexts) {
  EXPECT_TRUE(raw_->badHeaders.empty()) << "first: " << raw_->badHeaders.front();
  EXPECT_TRUE(raw_->repeatedContexts.empty()) << "first: " << raw_->repeatedContexts.front();
  std::set<uint16_t> inFile;
  for (const auto& [context, section] : raw_->sections)
    if (!InSetupFieldBlock(context)) inFile.insert(context);
  const std::set<uint16_t> passed = PassedContexts();
  std::vector<uint16_t> missing, unused;
  std::set_difference(passed.begin(), passed.end(), inFile.begin(), inFile.end(),
                      std::back_inserter(missing));
  std::set_difference(inFile.begin(), inFile.end(), passed.begin(), passed.end(),
                      std::back_inserter(unused));
  EXPECT_EQ(missing, std::vector<uint16_t>{}) << "contexts without a section";
  EXPECT_EQ(unused, std::vector<uint16_t>{}) << "sections no screen asks for";
}

// What the help display loads must be the whole section as written: no line
// cut, no line lost at 110, and no empty line left at the bottom of the window.
TEST_F(HelpTextTest, EveryPassedContextLoadsItsWholeSection) {
  std::set<uint16_t> contexts = PassedContexts();
  for (const auto& [context, section] : raw_->sections)
    if (InSetupFieldBlock(context)) contexts.insert(context);
  for (uint16_t context : contexts) {
    SCOPED_TRACE("context " + std::to_string(context));
    const HelpSection shown = LoadHelpSection(disk_, kDataDirectory, "ENG", context);
    ASSERT_FALSE(shown.lines.empty());
    EXPECT_FALSE(shown.lines.front().empty()) << "first line blank";
    EXPECT_NE(shown.lines.back().find_first_not_of(' '), std::string::npos)
        << "blank last line shown";
    const auto found = raw_->sections.find(context);
    ASSERT_NE(found, raw_->sections.end());
    std::vector<std::string> written = found->second.lines;
    EXPECT_LE(written.size(), kHelpLinesMax);
    if (!written.empty() && written.back().find_first_not_of(' ') == std::string::npos)
      written.pop_back();  // the one separating blank line the reader drops
    EXPECT_EQ(shown.lines, written);
    EXPECT_LE(shown.width, static_cast<int>(kHelpLineMax));
  }
}

}  // namespace
}  // namespace screen
