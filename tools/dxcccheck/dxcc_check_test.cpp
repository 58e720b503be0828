/*
 * Tests the DXCC checker against a hand-built database and against files on an in-memory disk. It
 * covers the answer columns and the prompt loop's cutting, upper-casing and stopping. It also
 * covers how the whole program behaves with a good, missing or broken database file.
 */
#include "tools/dxcccheck/dxcc_check.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/fake/memory_disk.h"

namespace dxcccheck {
namespace {

// Two entities, each with one prefix: DL maps to entity 1 named DL, and OH0 to entity 2 named OH0.
// Both are filled from index 1.
core::DxccDatabase Fixture() {
  core::DxccDatabase db;
  db.EntityCount = 2;
  db.EntityNames[1] = "DL";
  db.EntityNames[2] = "OH0";
  db.PrefixCount = 2;
  db.Prefixes[1] = "DL";
  db.PrefixEntities[1] = 1;
  db.Prefixes[2] = "OH0";
  db.PrefixEntities[2] = 2;
  return db;
}

TEST(AnswerLine, Columns) {
  const core::DxccDatabase db = Fixture();
  // "OH0/DL1ABC/P" shows entity OH0 with home call DL1ABC. A home call longer than 7 is cut, and
  // an unknown prefix leaves the name column blank. For "", "D" and "ERROR" the home-call column
  // is expected to be all blanks.
  const std::pair<const char*, const char*> cases[] = {
      {"DL1ABC", "DXCC:   DL     Rawcall:  DL1ABC"},
      {"OH0/DL1ABC/P", "DXCC:  OH0     Rawcall:  DL1ABC"},
      {"DL12345678", "DXCC:   DL     Rawcall: DL12345"},
      {"QQ1ABC/QRP", "DXCC:          Rawcall:  QQ1ABC"},
      {"", "DXCC:          Rawcall:        "},
      {"D", "DXCC:          Rawcall:        "},
      {"ERROR", "DXCC:          Rawcall:        "},
  };
  for (const auto& [call, line] : cases) EXPECT_EQ(AnswerLine(db, call), line) << call;
}

TEST(CallLoop, UpperCasesCutsAndStopsAtEndInAnyCase) {
  const core::DxccDatabase db = Fixture();
  // The input holds a CRLF line, a line over 14 characters, "eNd" and a line after it. The long
  // line is cut to "DL1ABC/QRP/123" and answered as DL1ABC, and DL2ABC is never read.
  std::istringstream in("dl1abc\r\nDL1ABC/QRP/12345\neNd\nDL2ABC\n");
  std::ostringstream out;
  CallLoop(db, in, out);
  EXPECT_EQ(out.str(),
            "Call>DXCC:   DL     Rawcall:  DL1ABC\n\n"
            "Call>DXCC:   DL     Rawcall:  DL1ABC\n\n"
            "Call>");
}

TEST(CallLoop, EndOfInputEndsTheLoop) {
  const core::DxccDatabase db = Fixture();
  // The only line lacks a newline. getline still returns it and fails on the next read, so one
  // answer is followed by a last prompt.
  std::istringstream in("DL1ABC");
  std::ostringstream out;
  CallLoop(db, in, out);
  EXPECT_EQ(out.str(), "Call>DXCC:   DL     Rawcall:  DL1ABC\n\nCall>");
}

// A database record: entity number (little-endian), length, text padded to 6.
std::string Record(int number, const std::string& text) {
  std::string r{static_cast<char>(number & 0xFF), static_cast<char>(number >> 8),
                static_cast<char>(text.size())};
  return r + text + std::string(6 - text.size(), ' ');
}

TEST(RunDxccCheck, ReadsTheDatabaseThroughTheDisk) {
  platform::fake::MemoryDisk disk;
  // The file holds records 0 and 1, both with the text "DL". With this file, dl1abc is answered as
  // entity DL.
  disk.AddFile("MIRVAK.DXC", Record(0, "DL") + Record(1, "DL"));
  std::istringstream in("dl1abc\nend\n");
  std::ostringstream out;
  // With clearScreen false, no escape codes appear in the compared output.
  EXPECT_EQ(RunDxccCheck(disk, "MIRVAK.DXC", in, out, false), 0);
  EXPECT_EQ(out.str(),
            "Mirvak DXCC show and check program, version 1,02\n\nTo stop program, Call=end\n"
            "Call>DXCC:   DL     Rawcall:  DL1ABC\n\nCall>");
}

// Without a usable database there is nothing to check: the program says so and
// ends with a failure, whether the file is missing, cut inside a record or empty.
TEST(RunDxccCheck, MissingOrBrokenDatabaseIsSaidAndFails) {
  // The cut file is the good one minus its last byte, so its last record ends early.
  const std::string good = Record(0, "DL") + Record(1, "DL");
  for (const auto& [name, bytes] :
       std::map<std::string, std::string>{{"missing", ""},
                                          {"cut", good.substr(0, good.size() - 1)},
                                          {"empty", ""},
                                          {"names only", Record(0, "DL")}}) {
    platform::fake::MemoryDisk disk;
    // The "missing" case adds no file at all. The "empty" case adds a file with no bytes.
    if (name != "missing") disk.AddFile("MIRVAK.DXC", bytes);
    std::istringstream in("DL1ABC\n");
    std::ostringstream out;
    // clearScreen is true here, and the expected output is only the message. So no clear sequence
    // may come before it when loading fails.
    EXPECT_EQ(RunDxccCheck(disk, "MIRVAK.DXC", in, out, true), 1) << name;
    EXPECT_EQ(out.str(), "Could not locate MIRVAK.DXC file\n") << name;
  }
}

}  // namespace
}  // namespace dxcccheck
