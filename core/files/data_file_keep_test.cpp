/*
 * Tests the guards that come before a data file is replaced, on the in-memory disk: which files
 * DataFileHoldsQsos counts as holding a log, and the numbered names that KeepDataFileAside and
 * FreeNameBeside pick beside a file.
 */
#include "core/files/data_file_keep.h"

#include <gtest/gtest.h>

#include "core/files/data_file_fixture.h"

namespace core {
namespace {

struct DataFileKeepTest : testing::ContestFilesFixture {
  // Puts the bytes into the home directory of the in-memory disk and gives the full path the
  // functions under test take.
  std::string Put(const std::string& name, const std::string& bytes) {
    const std::string path = homeText + "/" + name;
    disk.AddFile(path, bytes);
    return path;
  }
};

TEST_F(DataFileKeepTest, WhatALogHoldsThatAReplaceWouldLose) {
  const std::string header = "[Mirvak Data]\r\nOwnCall=OZ1ABC\r\n\r\n[QSORecords]\r\n";
  const struct {
    const char* name;
    std::string bytes;
    bool holds;
  } cases[] = {
      {"WITHQSO.DAT", header + "20050704;1412;DL1ABC;2;599;1;579;45;;;0;0;0;0;;;;;V;0\r\n", true},
      {"NOQSO.DAT", header, false},
      {"EMPTY.DAT", "", false},
      {"NOTDATA.DAT", "Notes about the contest\r\n", true},
  };
  // A header without QSOs and an empty file may be replaced; a file that is no data file counts as
  // holding a log and is kept.
  for (const auto& c : cases) {
    EXPECT_EQ(DataFileHoldsQsos(disk, Put(c.name, c.bytes)), c.holds) << c.name;
  }
  EXPECT_FALSE(DataFileHoldsQsos(disk, homeText + "/MISSING.DAT"));
  // A directory at that name cannot be read whole, so DataFileHoldsQsos cannot tell what it holds
  // and keeps it.
  disk.AddDirectory(homeText + "/DIR.DAT");
  EXPECT_TRUE(DataFileHoldsQsos(disk, homeText + "/DIR.DAT"));  // cannot tell: kept
}

TEST_F(DataFileKeepTest, KeptAsideUnderTheNextFreeNumber) {
  const std::string path = Put("MV261212.DAT", "first log");
  EXPECT_EQ(KeepDataFileAside(disk, path), homeText + "/MV261212.001");
  EXPECT_FALSE(Exists(path));
  EXPECT_EQ(ReadFile(home / "MV261212.001"), "first log");

  Put("MV261212.DAT", "second log");
  // Another file already holds .002, so the next keep skips to .003 and leaves .002 and .001 as
  // they were.
  Put("MV261212.002", "something else");
  EXPECT_EQ(KeepDataFileAside(disk, path), homeText + "/MV261212.003");
  EXPECT_EQ(ReadFile(home / "MV261212.003"), "second log");
  EXPECT_EQ(ReadFile(home / "MV261212.002"), "something else");
  EXPECT_EQ(ReadFile(home / "MV261212.001"), "first log");

  // A free name for a copy: the name itself while it is free.
  EXPECT_EQ(FreeNameBeside(disk, path), path);
  Put("MV261212.DAT", "third log");
  // The name is taken again and .001 to .003 are in use, so the first free number is .004.
  EXPECT_EQ(FreeNameBeside(disk, path), homeText + "/MV261212.004");
}

}  // namespace
}  // namespace core
