#include "tools/dxcccheck/dxcc_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace dxcccheck {
namespace {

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
  std::istringstream in("DL1ABC");
  std::ostringstream out;
  CallLoop(db, in, out);
  EXPECT_EQ(out.str(), "Call>DXCC:   DL     Rawcall:  DL1ABC\n\nCall>");
}

TEST(RunDxccCheck, MissingDatabaseIsSaidAndEndsWithZero) {
  std::istringstream in("DL1ABC\n");
  std::ostringstream out;
  const auto path = std::filesystem::temp_directory_path() / "mirvak_no_such_dir" / "MIRVAK.DXC";
  EXPECT_EQ(RunDxccCheck(path.string(), in, out, true), 0);
  EXPECT_EQ(out.str(), "Could not locate MIRVAK.DXC file\n");
}

}  // namespace
}  // namespace dxcccheck
