/*
 * Tests RunNxb end to end on an in-memory disk, and once on real files. Each test writes its input
 * files and runs a command line. It then checks the exact messages, the exit code, the bytes or
 * parsed records of the outputs, the .ERR text and which files exist. Station, Database and
 * Records build and parse database bytes, so expectations can be stated as record lists. The
 * fixture clears the output stream before each run, so one test can run several command lines and
 * check each one.
 */
#include "tools/nxb/nxb_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/calendar.h"
#include "core/nxb/nxb_database.h"
#include "platform/fake/memory_disk.h"
#include "platform/posix_disk.h"

namespace nxb {
namespace {

namespace fs = std::filesystem;

const std::string kBanner = "  Mirvak .NXB/.TXT utility, version 1,20\n";
const std::string kConverting = "  Converting file - please wait\n";
const std::string kErrorsDetected = "  Errors detected during convertion, check .ERR file\n";
const std::string kErrorHeading = "Line       Error description\r\n";

// Builds a record with the date given as yyyymmdd and packed on the way. Its default, 19800101, is
// also the date the expectations below give a text line that has no date columns.
core::NxbRecord Station(std::string call, std::string wwl1 = "", std::string wwl2 = "",
                        int32_t date = 19800101) {
  core::NxbRecord r;
  r.Call = std::move(call);
  r.Wwl1 = std::move(wwl1);
  r.Wwl2 = std::move(wwl2);
  r.Date = core::DateNumberToPacked(date);
  return r;
}

// Records are appended in the order given, without sorting, so merge inputs must be listed sorted
// by call.
std::string Database(const std::vector<core::NxbRecord>& records) {
  std::string bytes;
  for (const auto& r : records) core::AppendNxbRecord(r, bytes);
  return bytes;
}

// Parses database bytes back into records in file order, so outputs can be compared as record
// lists.
std::vector<core::NxbRecord> Records(const std::string& bytes) {
  core::NxbDatabase db;
  db.Assign(bytes);
  std::vector<core::NxbRecord> out;
  core::NxbScan(db, [&](int32_t, const core::NxbRecord& r) {
    out.push_back(r);
    return true;
  });
  return out;
}

// Each test runs on a disk in memory; names without a directory are in its current
// directory.
class NxbProgram : public ::testing::Test {
 protected:
  int Run(const std::vector<std::string>& args) {
    out.str("");
    return RunNxb(args, out, disk);
  }
  void Write(const std::string& name, const std::string& bytes) { disk.AddFile(name, bytes); }
  std::string Read(const std::string& name) { return disk.Contents(name).value_or(""); }
  bool Exists(const std::string& name) {
    // noFollow makes a link count as existing even when its target is missing.
    return disk.KindOf(name, /*noFollow=*/true) != platform::EntryKind::kMissing;
  }
  bool IsLink(const std::string& name) {
    // A link shows as kOther when it is not followed and as some other kind when it is followed.
    return disk.KindOf(name, /*noFollow=*/true) == platform::EntryKind::kOther &&
           disk.KindOf(name) != platform::EntryKind::kOther;
  }
  std::ostringstream out;
  platform::fake::MemoryDisk disk;
};

TEST_F(NxbProgram, WithoutArgumentsShowsTheUsage) {
  EXPECT_EQ(Run({}), 0);
  const std::string text = out.str();
  // The banner must open the output, at position 0.
  ASSERT_EQ(text.rfind(kBanner, 0), 0u);
  std::vector<std::string> lines;
  std::istringstream in(text.substr(kBanner.size()));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Twenty-four lines follow the banner: 14 from the usage text, 4 field lines and 6 closing
  // lines.
  ASSERT_EQ(lines.size(), 24u);
  const std::vector<std::string> fixed = {
      "",
      "  Usage: NXB.EXE Command PrimaryFile [SecondaryFile]",
      "",
      "  Command:",
      "    0 : Autodetect and convert a .NXB/.TXT file to .TXT/.NXB",
      "    1 : Converts PrimaryFile, Mirvak .NXB formated, file to a .TXT file",
      "    2 : Converts PrimaryFile, Mirvak .TXT formated, file to a .NXB file",
      "    3 : Merge PrimaryFile and SecondaryFile, Mirvak .NXB formated, into",
      "        PrimaryFile",
      "",
      "  NXB.EXE detects errors which are written to the .ERR file.",
      "  Correct these and convert again, until no errors.",
      ""};
  for (size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(lines[i], fixed[i]) << "line " << i + 1;
  const char* fields[] = {"NXB.Call           : ", "NXB.WWL1, NXB.WWL2 : ", "NXB.Date           : ",
                          "NXB.Status         : "};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[14 + i].rfind(std::string("    ") + fields[i], 0), 0u) << lines[14 + i];
  }
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[19], "  A Mirvak .TXT file is an ASCII file with fixed record lengths:");
  EXPECT_EQ(lines[20], "    1-14 16-23 25-32 34-41");
  EXPECT_EQ(lines[21], "    Call WWL1  WWL2  Date");
  EXPECT_EQ(lines[22], "");
}

TEST_F(NxbProgram, AnyOtherCommandIsRefused) {
  Write("A.NXB", Database({Station("A", "JO40")}));
  // Each of these is expected to give exit code 2 and "Unknown command". "4" and "-1" lie outside
  // 0 to 3, while "x", "" and "1x" are not whole numbers.
  for (std::string command : {"7", "-1", "x", "", "1x", "4"}) {
    EXPECT_EQ(Run({command, "A.NXB"}), 2);
    EXPECT_EQ(out.str(), kBanner + "  Unknown command, " + command + "\n") << command;
  }
  EXPECT_FALSE(Exists("A.TXT"));
}

TEST_F(NxbProgram, MissingFilesAreReportedAndNothingIsWritten) {
  Write("HERE.NXB", Database({Station("A", "JO40")}));
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"1", "NONE.NXB"}, "  .NXB file not found NONE.NXB\n"},
      {{"2", "NONE.TXT"}, "  .TXT file not found NONE.TXT\n"},
      {{"0", "NONE.nxb"}, "  .NXB file not found NONE.nxb\n"},
      {{"1"}, "  .NXB file not found \n"},
      {{"3", "NONE.NXB", "HERE.NXB"}, "  Primary file not found, NONE.NXB\n"},
      {{"3", "HERE.NXB", "NONE.NXB"}, "  Secondary file not found, NONE.NXB\n"},
      {{"3", "HERE.NXB"}, "  Secondary file not found, \n"},
      {{"0", "CALLS.DAT"}, "  Unable to indetify file type, CALLS.DAT\n"},
      {{"1", "."}, "  .NXB file not found .\n"},
  };
  // Every case expects exit code 1 and exactly one message. {"1"} has an empty primary, "." names
  // a directory and "CALLS.DAT" has no known extension.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 1) << c.message;
    EXPECT_EQ(out.str(), kBanner + c.message) << c.args[0];
  }
  // No whole-file write may happen in any case, and HERE.NXB must stay the only file.
  EXPECT_EQ(disk.wholeWrites, 0);
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"HERE.NXB"});
}

TEST_F(NxbProgram, TextLineWithRepeatedSquareBecomesOneLocator) {
  // WWL2 "IO91" is the square of WWL1 "IO91WM", so the record is expected with an empty WWL2 and
  // no error.
  Write("CALLS.TXT", "N0CALL         IO91WM   IO91     20040731\r\n");
  EXPECT_EQ(Run({"2", "CALLS.TXT"}), 0);
  EXPECT_EQ(out.str(), kBanner + kConverting + "  Converted 1 records\n");
  std::string bytes = Read("CALLS.NXB");
  auto records = Records(bytes);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Call, "N0CALL");
  EXPECT_EQ(records[0].Wwl1, "IO91WM");
  EXPECT_EQ(records[0].Wwl2, "");
  EXPECT_EQ(records[0].Status, ' ');
  // The packed date keeps year minus 1980, month and day in the high 16 bits: 24*512 + 7*32 + 31 =
  // 12543 for 20040731, and the low 16 bits are 0.
  EXPECT_EQ(records[0].Date >> 16, 24u * 512 + 7 * 32 + 31);
  EXPECT_EQ(records[0].Date & 0xFFFF, 0u);
  EXPECT_EQ(core::PackedToDateNumber(records[0].Date), 20040731);
  EXPECT_FALSE(Exists("CALLS.ERR"));
}

TEST_F(NxbProgram, TextErrorsAreListedAndEveryGoodLineIsWritten) {
  Write("CALLS.TXT",
        "DL1A           JO40AB   JO41     20010203\r\n"
        "DL1A           JO50              20010203\r\n"  // same call again
        "DL0A           JO5               20010203\r\n"  // before DL1A, bad WWL1
        "DL2B           JO60AA12\r\n"                    // 23 characters: no date
        "DL3C           JO60\r\n"                        // too short
        "{              JO00AA00\r\n"                    // no station: not counted
        "DL4D           jo40     JO40AB12X\r\n"          // bad WWL1, WWL2 cut to JO40AB12
        "DL5E           XY00     XY00     19991231\r\n"  // both bad, WWL2 then emptied
        "               JO40AB12\r\n"                    // no call, after DL5E
        "DL6F           JO40\n");                        // short, LF only
  EXPECT_EQ(Run({"2", "CALLS.TXT"}), 0);
  EXPECT_EQ(out.str(), kBanner + kConverting + "  Converted 9 records\n" + kErrorsDetected);
  // DL1A repeats the previous call and DL0A sorts before it, so both are order errors, and so is
  // the empty call after DL5E. The 23-character DL2B line still holds WWL1, while the 19-character
  // DL3C line is too short.
  EXPECT_EQ(Read("CALLS.ERR"), kErrorHeading +
                                   "         2 DL1A Call mismatch\r\n"
                                   "         3 DL0A Call mismatch\r\n"
                                   "         3 JO5 WWL1 invalid\r\n"
                                   "         5 Line too short\r\n"
                                   "         6 jo40 WWL1 invalid\r\n"
                                   "         7 XY00 WWL1 invalid\r\n"
                                   "         7 XY00 WWL2 invalid\r\n"
                                   "         8  Call mismatch\r\n"
                                   "         9 Line too short\r\n");
  // Seven records are expected. The two short lines and the "{" line are left out; every other
  // line is written in input order, with or without errors.
  auto records = Records(Read("CALLS.NXB"));
  std::vector<std::string> seen;
  for (const auto& r : records) {
    seen.push_back(r.Call + "|" + r.Wwl1 + "|" + r.Wwl2 + "|" +
                   std::to_string(core::PackedToDateNumber(r.Date)));
  }
  // A line without date columns gets 19800101, and DL4D's WWL2 keeps only columns 25 to 32,
  // "JO40AB12".
  EXPECT_EQ(seen, (std::vector<std::string>{"DL1A|JO40AB|JO41|20010203", "DL1A|JO50||20010203",
                                            "DL0A|JO5||20010203", "DL2B|JO60AA12||19800101",
                                            "DL4D|jo40|JO40AB12|19800101", "DL5E|XY00||19991231",
                                            "|JO40AB12||19800101"}));
}

TEST_F(NxbProgram, DatabaseErrorsAreListedAndEveryRecordIsWritten) {
  // Records are numbered as in the .ERR, without the "{" one, so DL3C is number 5. " DL1A " is
  // trimmed, sorts before DL2B, and loses its WWL2 " JO40 ", the square of JO40AB.
  Write("CALLS.NXB", Database({Station("", "JO40"), Station("DL2B", "JO40AB", "IO9"),
                               Station(" DL1A ", "JO40AB", " JO40 ", 20101231), Station("DL1A"),
                               Station("{"), Station("DL3C", "RR99XX99", "AS00")}));
  EXPECT_EQ(Run({"1", "CALLS.NXB"}), 0);
  // Five of the six records are counted and written; the "{" record is left out.
  EXPECT_EQ(out.str(), kBanner + kConverting + "  Converted 5 records\n" + kErrorsDetected);
  EXPECT_EQ(Read("CALLS.TXT"),
            "               JO40              19800101\r\n"
            "DL2B           JO40AB   IO9      19800101\r\n"
            "DL1A           JO40AB            20101231\r\n"
            "DL1A                             19800101\r\n"
            "DL3C           RR99XX99 AS00     19800101\r\n");
  // Record 1 has an empty call, and record 4 repeats DL1A and has an empty WWL1. Invalid locators
  // such as IO9 and AS00 are listed, yet the records are still written.
  EXPECT_EQ(Read("CALLS.ERR"), kErrorHeading +
                                   "         1  Call mismatch\r\n"
                                   "         2 IO9 WWL2 invalid\r\n"
                                   "         3 DL1A Call mismatch\r\n"
                                   "         4 DL1A Call mismatch\r\n"
                                   "         4  WWL1 invalid\r\n"
                                   "         5 AS00 WWL2 invalid\r\n");
}

TEST_F(NxbProgram, NoStationRecordIsPassedOver) {
  Write("CALLS.NXB", Database({Station("A", "JO40"), Station("{")}));
  // Command 0 picks the database conversion by the .NXB extension; the lone "{" record is neither
  // written nor counted.
  EXPECT_EQ(Run({"0", "CALLS.NXB"}), 0);
  EXPECT_EQ(out.str(), kBanner + kConverting + "  Converted 1 records\n");
  EXPECT_EQ(Read("CALLS.TXT"), "A              JO40              19800101\r\n");
}

TEST_F(NxbProgram, CleanConversionRemovesAnOldErrorFile) {
  Write("CALLS.TXT", "A              JO40              19800101\r\n");
  Write("CALLS.ERR", "old errors");
  // A clean text conversion is expected to delete the old CALLS.ERR and write CALLS.NXB.
  EXPECT_EQ(Run({"0", "CALLS.TXT"}), 0);
  EXPECT_FALSE(Exists("CALLS.ERR"));
  EXPECT_TRUE(Exists("CALLS.NXB"));
}

TEST_F(NxbProgram, OutputGoesToAPlainSecondaryNameOrBesideThePrimary) {
  disk.AddDirectory("sub");
  Write("sub/Calls.nxb", Database({Station("A", "JO40")}));
  // "OUT.TXT" is a plain name, so the output lands in the current directory, not in sub.
  EXPECT_EQ(Run({"0", "sub/Calls.nxb", "OUT.TXT"}), 0);
  EXPECT_TRUE(Exists("OUT.TXT"));
  // Without a secondary, the output sits beside the primary with the upper-case extension: first
  // sub/Calls.TXT, then sub/Calls.NXB.
  EXPECT_EQ(Run({"1", "sub/Calls.nxb"}), 0);
  EXPECT_TRUE(Exists("sub/Calls.TXT"));
  EXPECT_EQ(Run({"2", "sub/Calls.TXT"}), 0);
  EXPECT_TRUE(Exists("sub/Calls.NXB"));
  // A round trip through text is expected to give back the original database bytes.
  EXPECT_EQ(Read("sub/Calls.NXB"), Read("sub/Calls.nxb"));
}

TEST_F(NxbProgram, MergeFillsTheSecondLocatorFromTheSecondary) {
  Write("PRI.NXB", Database({Station("DL1A", "IO91")}));
  Write("SEC.NXB", Database({Station("DL1A", "JO40AB"), Station("DL2B", "IO81")}));
  Write("PRI.ERR", "old errors");
  // DL1A is in both files. The primary's record is kept, and since it has no WWL2 it takes the
  // secondary's WWL1, JO40AB. DL2B comes only from the secondary, which gives 2 records.
  EXPECT_EQ(Run({"3", "PRI.NXB", "SEC.NXB"}), 0);
  EXPECT_EQ(out.str(), kBanner + kConverting + "  Merge 2 records\n");
  EXPECT_EQ(Read("PRI.NXB"),
            Database({Station("DL1A", "IO91", "JO40AB"), Station("DL2B", "IO81")}));
  // The secondary is only read; the work file must be gone and the old PRI.ERR removed.
  EXPECT_EQ(Read("SEC.NXB"), Database({Station("DL1A", "JO40AB"), Station("DL2B", "IO81")}));
  EXPECT_FALSE(Exists("NXB_TEMP.$$$"));
  EXPECT_FALSE(Exists("PRI.ERR"));
}

TEST_F(NxbProgram, MergeOfSortedFiles) {
  using R = std::vector<core::NxbRecord>;
  struct Case {
    R primary, secondary, merged;
  } cases[] = {
      {{Station("DL1A", "JO40")},
       {Station("DL1B", "JO41"), Station("DL1C", "JO42")},
       {Station("DL1A", "JO40"), Station("DL1B", "JO41"), Station("DL1C", "JO42")}},
      {{Station("DL1B", "JO41"), Station("DL1C", "JO42")},
       {Station("DL1A", "JO40")},
       {Station("DL1A", "JO40"), Station("DL1B", "JO41"), Station("DL1C", "JO42")}},
      // The primary keeps its own second locator; a secondary WWL1 that repeats the
      // primary's square is dropped by the normal form.
      {{Station("A", "JO40AA", "JO41"), Station("B", "JO50AA")},
       {Station("A", "IO91"), Station("B", "JO50"), Station("C", "JO60")},
       {Station("A", "JO40AA", "JO41"), Station("B", "JO50AA"), Station("C", "JO60")}},
      // Records are normalised on the way; "{" records of the copied rest are left out.
      {{Station(" A ", "JO40", "JO40")},
       {Station("B", "JO41"), Station("{"), Station("C", "JO42"), Station("{")},
       {Station("A", "JO40"), Station("B", "JO41"), Station("C", "JO42")}},
      {{}, {Station("A", "JO40")}, {Station("A", "JO40")}},
      {{}, {}, {}},
  };
  // Each case rewrites both files, so a run never sees the previous case's merge; the message must
  // count exactly the expected records.
  for (const auto& c : cases) {
    Write("PRI.NXB", Database(c.primary));
    Write("SEC.NXB", Database(c.secondary));
    EXPECT_EQ(Run({"3", "PRI.NXB", "SEC.NXB"}), 0);
    EXPECT_EQ(out.str(),
              kBanner + kConverting + "  Merge " + std::to_string(c.merged.size()) + " records\n");
    EXPECT_EQ(Records(Read("PRI.NXB")), c.merged) << out.str();
  }
}

// A write that fails is reported, and neither a half file nor a changed old one is left.
TEST_F(NxbProgram, FailedWritesAreReportedAndChangeNothing) {
  Write("CALLS.TXT", "A              JO40              19800101\r\n");
  Write("CALLS.NXB", "old database");
  Write("PRI.NXB", Database({Station("A", "JO40")}));
  Write("SEC.NXB", Database({Station("B", "JO40")}));
  // From here on, every whole-file write of the fake disk fails, with the error text that appears
  // in the expected messages.
  disk.failWrites = true;
  EXPECT_EQ(Run({"2", "CALLS.TXT"}), 1);
  EXPECT_EQ(out.str(),
            kBanner + kConverting +
                "  Unable to write CALLS.NXB, cannot write CALLS.NXB: write refused by the test\n");
  // A failed write must leave the old CALLS.NXB as it was, not part of the new one.
  EXPECT_EQ(Read("CALLS.NXB"), "old database");
  EXPECT_EQ(Run({"3", "PRI.NXB", "SEC.NXB"}), 1);
  EXPECT_EQ(out.str(),
            kBanner + kConverting +
                "  Unable to write PRI.NXB, cannot write PRI.NXB: write refused by the test\n");
  // The failed merge must leave the primary's records unchanged and no work file behind.
  EXPECT_EQ(Read("PRI.NXB"), Database({Station("A", "JO40")}));
  EXPECT_FALSE(Exists("NXB_TEMP.$$$"));
}

// An output name the program would not use is refused, not swapped for the
// default name: "out/mine.nxb" once replaced an existing C.NXB without a word.
TEST_F(NxbProgram, OutputNameThatWouldNotBeUsedIsRefused) {
  Write("C.TXT", "A              JO40              19800101\r\n");
  Write("C.NXB", "the user's database");
  Write("C.ERR", "old errors");
  Write("C2.NXB", Database({Station("A", "JO40")}));
  disk.AddDirectory("out");
  // "out/mine.nxb" has a directory and "A.B.TXT" has two dots, so neither is a plain name, and
  // each is expected to be refused with exit code 2.
  for (const auto& args : std::vector<std::vector<std::string>>{{"2", "C.TXT", "out/mine.nxb"},
                                                                {"0", "C.TXT", "out/mine.nxb"},
                                                                {"1", "C2.NXB", "A.B.TXT"}}) {
    EXPECT_EQ(Run(args), 2) << args[2];
    EXPECT_EQ(out.str(), kBanner + "  Output must be a plain file name, " + args[2] + "\n");
  }
  // Nothing may change: C.NXB and C.ERR keep their bytes, no C2.TXT appears and no write happens.
  EXPECT_EQ(Read("C.NXB"), "the user's database");
  EXPECT_EQ(Read("C.ERR"), "old errors");
  EXPECT_FALSE(Exists("C2.TXT"));
  EXPECT_TRUE(disk.List("out").empty());
  EXPECT_EQ(disk.wholeWrites, 0);
}

// Writing the output or the error list over the file being read would lose it:
// "NXB 2 A.TXT A.TXT" once replaced the text with binary records. The names are
// compared as files, so another spelling or a link of the input is refused too.
TEST_F(NxbProgram, OutputThatIsTheInputFileIsRefused) {
  const std::string text = "A              JO40              19800101\r\n";
  Write("A.TXT", text);
  Write("A.ERR", text);
  Write("A.NXB", text);
  disk.AddSymlink("LINK.TXT", "A.TXT");
  struct Case {
    std::vector<std::string> args;
    std::string name;  // the output name that leads to the input
  } cases[] = {
      {{"2", "A.TXT", "A.TXT"}, "A.TXT"},
      {{"0", "A.TXT", "A.TXT"}, "A.TXT"},
      {{"2", "./A.TXT", "A.TXT"}, "A.TXT"},
      {{"2", "LINK.TXT", "A.TXT"}, "A.TXT"},
      {{"2", "A.TXT", "LINK.TXT"}, "LINK.TXT"},
      {{"1", "A.TXT"}, "A.TXT"},           // a text named as a database: output A.TXT
      {{"2", "A.NXB"}, "A.NXB"},           // a database named as a text: output A.NXB
      {{"2", "A.ERR", "B.NXB"}, "A.ERR"},  // the error list would replace the input
  };
  // In each case the input and an output are one file: by the same name, by another spelling, by a
  // link in either direction, by an extension that maps a file to itself, or by an error list
  // named as the input. Exit code 2 is expected, together with the name that leads there.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.args[1];
    EXPECT_EQ(out.str(), kBanner + "  Output would replace the input file, " + c.name + "\n")
        << c.args[1];
  }
  // All three files must keep their text, and no B.NXB may appear.
  EXPECT_EQ(Read("A.TXT"), text);
  EXPECT_EQ(Read("A.ERR"), text);
  EXPECT_EQ(Read("A.NXB"), text);
  EXPECT_FALSE(Exists("B.NXB"));
  EXPECT_EQ(disk.wholeWrites, 0);
}

// The output may not take the error list's name either: a clean conversion removes
// the error list, and with it the output.
TEST_F(NxbProgram, OutputThatIsTheErrorListIsRefused) {
  Write("C.TXT", "A              JO40              19800101\r\n");
  Write("sub/C.TXT", "A              JO40              19800101\r\n");
  // "./C.TXT" and ".//C.TXT" are other spellings of C.TXT, whose error list is C.ERR in the
  // current directory.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"2", "C.TXT", "C.ERR"}, {"2", "./C.TXT", "C.ERR"}, {"0", ".//C.TXT", "C.ERR"}}) {
    EXPECT_EQ(Run(args), 2) << args[1];
    EXPECT_EQ(out.str(), kBanner + "  Output would replace the error list, C.ERR\n") << args[1];
  }
  // The refused runs must not create C.ERR.
  EXPECT_FALSE(Exists("C.ERR"));
  // An error list in another directory is another file.
  EXPECT_EQ(Run({"2", "sub/C.TXT", "C.ERR"}), 0);
  // With the input in sub, the error list is sub/C.ERR, so C.ERR here is a plain output and holds
  // the database.
  EXPECT_EQ(Records(Read("C.ERR")), std::vector{Station("A", "JO40")});
  EXPECT_FALSE(Exists("sub/C.ERR"));
}

// The merge writes no work file of a fixed name into the current directory: a file or
// link already there under the old work file's name is left as it is.
TEST_F(NxbProgram, MergeLeavesAFileUnderTheOldWorkFileNameAlone) {
  Write("VICTIM", "not a database");
  // The link points NXB_TEMP.$$$ in the current directory at VICTIM.
  disk.AddSymlink("NXB_TEMP.$$$", "VICTIM");
  Write("sub/PRI.NXB", Database({Station("A", "JO40")}));
  Write("sub/SEC.NXB", Database({Station("B", "JO41")}));
  EXPECT_EQ(Run({"3", "sub/PRI.NXB", "sub/SEC.NXB"}), 0);
  EXPECT_EQ(Records(Read("sub/PRI.NXB")),
            (std::vector{Station("A", "JO40"), Station("B", "JO41")}));
  // The link must still be a link with its target unchanged, and sub must hold only PRI.NXB and
  // SEC.NXB.
  EXPECT_TRUE(IsLink("NXB_TEMP.$$$"));
  EXPECT_EQ(Read("VICTIM"), "not a database");
  EXPECT_EQ(disk.List("sub").size(), 2u);
}

// On real files a link, soft or hard, is the file it leads to: an output that is a link
// to the input is refused as the input itself.
TEST(NxbProgramOnRealFiles, OutputThatIsALinkToTheInputIsRefused) {
  const fs::path dir =
      fs::temp_directory_path() /
      ("mirvak_nxb_links_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string text = "A              JO40              19800101\r\n";
  std::ofstream(dir / "SOFT.TXT", std::ios::binary) << text;
  std::ofstream(dir / "HARD.TXT", std::ios::binary) << text;
  // SOFT.NXB is a relative symlink to SOFT.TXT, and HARD.NXB is a second name for the same file as
  // HARD.TXT.
  fs::create_symlink("SOFT.TXT", dir / "SOFT.NXB");
  fs::create_hard_link(dir / "HARD.TXT", dir / "HARD.NXB");
  platform::PosixDisk disk;
  for (const char* name : {"SOFT", "HARD"}) {
    std::ostringstream out;
    const std::string input = (dir / (std::string(name) + ".TXT")).string();
    // Converting X.TXT without a secondary names X.NXB as the output, which is the input through a
    // link, so exit code 2 and the link's name are expected.
    EXPECT_EQ(RunNxb({"2", input}, out, disk), 2) << name;
    EXPECT_EQ(out.str(), kBanner + "  Output would replace the input file, " +
                             (dir / (std::string(name) + ".NXB")).string() + "\n");
    std::ifstream in(input, std::ios::binary);
    // The input must still hold its text byte for byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << name;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace nxb
