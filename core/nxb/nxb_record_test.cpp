#include "core/nxb/nxb_record.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/calendar.h"

namespace core {
namespace {

// A record with the given texts, date 0 and a blank status.
NxbRecord Station(std::string call, std::string wwl1 = "", std::string wwl2 = "") {
  NxbRecord r;
  r.Call = std::move(call);
  r.Wwl1 = std::move(wwl1);
  r.Wwl2 = std::move(wwl2);
  return r;
}

using namespace std::string_literals;

// DL1ABC at JO40AB and JO41, date bytes 01 02 03 04, status "X"; the bytes after each
// text are 0.
const std::string kDl1abcBytes =
    "\x06"s
    "DL1ABC" +
    std::string(8, '\0') +  //
    "\x06"s
    "JO40AB" +
    std::string(2, '\0') +  //
    "\x04"s
    "JO41" +
    std::string(4, '\0') +  //
    "\x01\x02\x03\x04"s
    "X";

TEST(NxbRecord, EncodesAndDecodesTheFixedLayout) {
  ASSERT_EQ(kDl1abcBytes.size(), static_cast<size_t>(kNxbRecordSize));
  NxbRecord r = DecodeNxbRecord(kDl1abcBytes);
  EXPECT_EQ(r.Call, "DL1ABC");
  EXPECT_EQ(r.Wwl1, "JO40AB");
  EXPECT_EQ(r.Wwl2, "JO41");
  EXPECT_EQ(r.Date, 0x04030201u);
  EXPECT_EQ(r.Status, 'X');
  std::string out;
  AppendNxbRecord(r, out);
  EXPECT_EQ(out, kDl1abcBytes);
}

TEST(NxbRecord, DecodingIgnoresBytesAfterTheTextsAndClampsLengths) {
  std::string bytes = kDl1abcBytes;
  bytes[1 + 6] = 'Q';  // after the Call: no meaning
  bytes[0] = '\x20';   // length 32 in a field of 14
  bytes[15] = '\xff';  // length 255 in a field of 8
  NxbRecord r = DecodeNxbRecord(bytes);
  EXPECT_EQ(r.Call, "DL1ABCQ"s + std::string(7, '\0'));
  EXPECT_EQ(r.Wwl1.size(), 8u);
  EXPECT_EQ(r.Wwl2, "JO41");
  // Too few bytes read as zeros, never past the end.
  NxbRecord cut = DecodeNxbRecord(kDl1abcBytes.substr(0, 18));
  EXPECT_EQ(cut.Call, "DL1ABC");
  EXPECT_EQ(cut.Wwl1, "JO");
  EXPECT_EQ(cut.Date, 0u);
  EXPECT_EQ(DecodeNxbRecord("").Call, "");
}

TEST(NxbRecord, EncodingCutsTextsToTheirFields) {
  NxbRecord r{"ABCDEFGHIJKLMNOP", "JO40AB12XY", "", 7, ' '};
  std::string out;
  AppendNxbRecord(r, out);
  ASSERT_EQ(out.size(), static_cast<size_t>(kNxbRecordSize));
  NxbRecord back = DecodeNxbRecord(out);
  EXPECT_EQ(back.Call, "ABCDEFGHIJKLMN");
  EXPECT_EQ(back.Wwl1, "JO40AB12");
  EXPECT_EQ(back.Wwl2, "");
  EXPECT_EQ(back.Date, 7u);
}

// The date is a DOS packed date-time, stored little-endian: 2004-07-31 has the high
// half 24 * 512 + 7 * 32 + 31 = 0x30FF and the time half 0.
TEST(NxbRecord, DateIsStoredPackedLittleEndian) {
  NxbRecord r = Station("DL1A", "JO40");
  r.Date = DateNumberToPacked(20040731);
  std::string out;
  AppendNxbRecord(r, out);
  EXPECT_EQ(out.substr(kNxbDateOffset, 4), "\x00\x00\xff\x30"s);
  EXPECT_EQ(PackedToDateNumber(DecodeNxbRecord(out).Date), 20040731);
}

TEST(NxbRecord, Normalise) {
  struct Case {
    NxbRecord in;
    std::string call, wwl1, wwl2;
  } cases[] = {
      {Station("DL1A", "IO91WM", "IO91"), "DL1A", "IO91WM", ""},
      {Station("DL1A", "IO91", "IO91WM"), "DL1A", "IO91", "IO91WM"},
      {Station("DL1A", "IO91WM", "IO91WM"), "DL1A", "IO91WM", ""},
      {Station("DL1A", "IO91WM", "IO91WN"), "DL1A", "IO91WM", "IO91WN"},
      {Station("DL1A", "IO91WM", "IO92"), "DL1A", "IO91WM", "IO92"},
      {Station("  DL1A ", " IO91WM", "IO91  "), "DL1A", "IO91WM", ""},
      {Station("   ", "", ""), "", "", ""},
      {Station("DL1A", "IO9", "IO9"), "DL1A", "IO9", ""},
      {Station("DL1A", "IO9", "IO91"), "DL1A", "IO9", "IO91"},
  };
  for (auto& c : cases) {
    NxbRecord r = c.in;
    NormaliseNxbRecord(r);
    EXPECT_EQ(r.Call, c.call) << c.in.Call;
    EXPECT_EQ(r.Wwl1, c.wwl1) << c.in.Wwl1 << "/" << c.in.Wwl2;
    EXPECT_EQ(r.Wwl2, c.wwl2) << c.in.Wwl1 << "/" << c.in.Wwl2;
  }
}

}  // namespace
}  // namespace core
