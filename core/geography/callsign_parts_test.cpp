/*
 * Tests SplitCallsign on fixed spans and JoinCallsign on width cuts, and checks that splitting at
 * the lookup's span and then joining gives the callsign back.
 */
#include "core/geography/callsign_parts.h"

#include <gtest/gtest.h>

#include "core/geography/dxcc_lookup.h"

namespace core {
namespace {

TEST(SplitCallsign, FourParts) {
  struct Case {
    const char* call;
    uint8_t span;
    CallParts parts;
  };
  // Spans are start times ten plus length, so 46 puts OZ1ABC at the 4th character. Span 0 takes
  // the home call from the start, so DL/OZ1ABC gives home call DL and the rest, cut to 5, as
  // suffix.
  const Case cases[] = {
      {"DL/OZ1ABC/3/P", 46, {"DL/", "OZ1ABC", "/3", "/P"}},
      {"OZ1ABC/MM", 16, {"", "OZ1ABC", "", "/MM"}},
      {"OZ1ABC/AM", 16, {"", "OZ1ABC", "", "/AM"}},
      {"OZ1ABC/QRP", 16, {"", "OZ1ABC", "/QRP", ""}},
      {"OZ1ABC/PM", 16, {"", "OZ1ABC", "/PM", ""}},
      {"OZ1ABC/QRP/R", 16, {"", "OZ1ABC", "/QRP", "/R"}},
      {"OZ1ABC", 16, {"", "OZ1ABC", "", ""}},
      {"DL/OZ1ABC", 0, {"", "DL", "/OZ1A", ""}},  // no span: the home call is at the start
      {"OZ12345678/P", 17, {"", "OZ12345", "", "/P"}},
      {"OZ1ABC/ABCDEF", 16, {"", "OZ1ABC", "/ABCD", ""}},
      {"EA8X/OZ1ABC", 66, {"EA8X/", "OZ1ABC", "", ""}},
      {"DL12345/OZ1A", 96, {"DL123", "OZ1A", "", ""}},
      {"OZ1ABC/", 16, {"", "OZ1ABC", "/", ""}},
      {"", 0, {"", "", "", ""}},
      {"DL/", 46, {"DL/", "", "", ""}},  // a span behind the end leaves nothing to split
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitCallsign(c.call, c.span), c.parts) << c.call;
  }
}

TEST(JoinCallsign, PartsInOrderCutTo14) {
  EXPECT_EQ(JoinCallsign({"DL/", "OZ1ABC", "/3", "/P"}), "DL/OZ1ABC/3/P");
  // The parts hold 3 + 7 + 5 + 3 characters, which make 18 and are cut to 14.
  EXPECT_EQ(JoinCallsign({"DL/", "OZ1ABCD", "/QRPX", "/MM"}), "DL/OZ1ABCD/QRP");
  EXPECT_EQ(JoinCallsign({}), "");
}

// With the span that the lookup gives, splitting and joining gives the callsign back.
TEST(SplitCallsign, JoinsBackWithTheLookupsSpan) {
  // Prefixes are entered in ascending order, as the lookup's bisection needs.
  DxccDatabase db;
  db.EntityCount = 2;
  db.EntityNames[1] = "DL";
  db.EntityNames[2] = "OZ";
  db.PrefixCount = 2;
  db.Prefixes[1] = "DL";
  db.PrefixEntities[1] = 1;
  db.Prefixes[2] = "OZ";
  db.PrefixEntities[2] = 2;
  for (const char* call : {"DL/OZ1ABC/3/P", "OZ1ABC/P", "DL/OZ1ABC", "OZ1ABC/DL", "OZ1ABC/5",
                           "OZ1ABC/MM", "DL/OZ1ABC/QRP", "OZ9X"}) {
    const CallsignLookup r = LookupCallsign(db, call);
    // For these calls the round trip holds when the span comes from the lookup.
    EXPECT_EQ(JoinCallsign(SplitCallsign(call, r.RawCallSpan)), call) << call;
  }
}

}  // namespace
}  // namespace core
