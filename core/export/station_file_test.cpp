/*
 * Checks the station file's reading rules, its key order and round trip when written, and its
 * storage as a whole file in the home directory on an in-memory disk.
 */
#include "core/export/station_file.h"

#include <gtest/gtest.h>

#include "platform/fake/memory_disk.h"

namespace core {
namespace {

TEST(ParseStationText, ReadsKeyLinesAsTheHouseFilesDo) {
  // Each line covers one rule in turn: a comment line, a trimmed value with a comment, a key in
  // lower case with blanks, an LF-only end, an unknown key, a key without "=", and a 70-character
  // value.
  const StationData station = ParseStationText(
      "! station of the club\r\n"
      "TName=IARU R1 VHF\r\n"
      " r name = Ole Hansen ! the manager\r\n"
      "SANTH=12m\n"
      "Unknown=ignored\r\n"
      "PSect\r\n"
      "RAdr1=" +
      std::string(70, 'x') + "\r\n");
  StationData expected;
  expected.TName = "IARU R1 VHF";
  expected.RName = "Ole Hansen";
  expected.SAntH = "12m";
  expected.RAdr1 = std::string(kStationValueWidth, 'x');
  EXPECT_EQ(station, expected);
}

TEST(StationText, WritesEveryKeyInOrderAndReadsBack) {
  StationData station;
  station.TName = "Contest";
  station.SAntH = "12m";
  // A value holding a CR LF, a second key and a "!" shows that the writer flattens it onto one
  // line.
  station.RPhon = " +45 1234\r\nCQSOP=1 ! home";
  EXPECT_EQ(StationText(station),
            "TName=Contest\r\nPSect=\r\nPClub=\r\nPExch=\r\nPAdr1=\r\nPAdr2=\r\nRName=\r\n"
            "RCall=\r\nRAdr1=\r\nRAdr2=\r\nRPoCo=\r\nRCity=\r\nRCoun=\r\n"
            "RPhon=+45 1234CQSOP=1  home\r\nRHBBS=\r\nMOpe1=\r\nMOpe2=\r\nSTXEq=\r\nSPowe=\r\n"
            "SRXEq=\r\nSAnte=\r\nSAntH=12m\r\n");
  // The cleaned form is the one that reads back equal.
  station.RPhon = "+45 1234CQSOP=1  home";
  EXPECT_EQ(ParseStationText(StationText(station)), station);
}

TEST(StationFile, LivesInTheHomeAndIsWrittenWhole) {
  platform::fake::MemoryDisk disk;
  disk.AddDirectory("/home/mv");
  // With no file yet, the result is empty data.
  EXPECT_EQ(ReadStationFile(disk, "/home/mv"), StationData{});
  StationData station;
  station.RCall = "OZ1ABC";
  ASSERT_TRUE(WriteStationFile(disk, "/home/mv", station).ok);
  EXPECT_EQ(disk.Contents("/home/mv/STATION.INI"), StationText(station));
  EXPECT_EQ(ReadStationFile(disk, "/home/mv"), station);
  EXPECT_EQ(StationFilePath("/home/mv"), "/home/mv/STATION.INI");
}

}  // namespace
}  // namespace core
