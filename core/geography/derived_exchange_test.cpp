/*
 * Tests prefix, mode and raw-call derivation and DeriveExchange against a four-entity database.
 * The fixture puts each callsign, with the entity and span the lookup gives, into slot 1 of a band
 * log.
 */
#include "core/geography/derived_exchange.h"

#include <gtest/gtest.h>

#include "core/geography/dxcc_lookup.h"

namespace core {
namespace {

/// Entities DL, G, PA, RA with their prefixes (sorted, as in the file).
DxccDatabase SmallDatabase() {
  DxccDatabase db;
  const char* entities[] = {"DL", "G", "PA", "UA"};
  for (const char* e : entities) db.EntityNames[++db.EntityCount] = e;
  // Ascending text order puts 9A before DL, and RA maps to entity 4, named UA.
  const std::pair<const char*, int16_t> prefixes[] = {
      {"9A", 1}, {"DL", 1}, {"G", 2}, {"PA", 3}, {"RA", 4}};
  for (const auto& [p, e] : prefixes) {
    ++db.PrefixCount;
    db.Prefixes[db.PrefixCount] = p;
    db.PrefixEntities[db.PrefixCount] = e;
  }
  return db;
}

class DerivedExchangeTest : public ::testing::Test {
 protected:
  QsoRecord& Qso(std::string_view call) {
    QsoRecord& q = log.Qso(1);
    q.SetCallsign(call);
    const CallsignLookup found = LookupCallsign(db, call);
    q.Dxcc = found.Dxcc;
    // The span is stored with the call so that ExchangePrefix and DeriveExchange see what the
    // lookup found.
    q.RawCallSpan = found.RawCallSpan;
    return q;
  }
  DxccDatabase db = SmallDatabase();
  BandLog log;
};

TEST_F(DerivedExchangeTest, CallPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"PA3ABC", "PA3"}, {"9A1AA", "9A1"}, {"G4ABC", "G4"}, {"PA", "PA0"},
      {"RAEM", "RA0"},   {"DL7", "DL7"},   {"G", "G"},      {"", ""},
  };
  for (const auto& [call, prefix] : cases) EXPECT_EQ(CallPrefix(call), prefix) << call;
}

TEST_F(DerivedExchangeTest, ExchangePrefix) {
  // PA3ABC/DL ends in letters, so the part after the slash is the prefix, and DL gives DL0.
  const std::pair<const char*, const char*> cases[] = {
      {"PA3ABC", "PA3"},     {"PA3ABC/P", "PA3"},  {"PA3ABC/5", "PA5"},  {"DL/PA3ABC", "DL0"},
      {"DL7/PA3ABC", "DL7"}, {"PA3ABC/MM", "PA3"}, {"PA3ABC/DL", "DL0"}, {"G4ABC/P", "G4"},
  };
  for (const auto& [call, prefix] : cases) {
    EXPECT_EQ(ExchangePrefix(Qso(call)), prefix) << call;
  }
}

TEST_F(DerivedExchangeTest, ModeText) {
  // Modes 1 and 3 both transmit SSB and modes 2 and 4 CW, because the text follows the transmit
  // half only.
  const char* texts[] = {"", "SSB", "CW", "SSB", "CW", "AM", "FM", "RTTY", "ATV", "SSTV"};
  QsoRecord q;
  for (int mode = 0; mode <= 9; ++mode) {
    q.SetMode(mode);
    EXPECT_EQ(ModeExchangeText(q), texts[mode]) << mode;
  }
}

TEST_F(DerivedExchangeTest, RawCallText) {
  EXPECT_EQ(RawCallText(db, "DL/PA3ABC/P"), "PA3ABC");
  // The lookup cuts the home call to 7 characters before it forms the span.
  EXPECT_EQ(RawCallText(db, "PA3ABCDEFG"), "PA3ABCD");  // seven at most
  // ERROR is not looked up, so no span is set and no characters are taken.
  EXPECT_EQ(RawCallText(db, "ERROR"), "");
}

TEST_F(DerivedExchangeTest, DerivedValuesByKind) {
  // DL is a whole prefix, so the lookup gives entity DL and home call PA3ABC; the prefix then
  // comes from DL, as DL0.
  QsoRecord& q = Qso("DL/PA3ABC/P");
  q.Wwl = "JN58TD";
  q.SetMode(kModeSsbCw);
  // Kind 9 has no case in the switch, so its value is empty and nothing is stored.
  const std::pair<ExchangeKind, const char*> cases[] = {
      {kExchangeDxcc, "DL"},        {kExchangePrefix, "DL0"},
      {kExchangeRawCall, "PA3ABC"}, {kExchangeMWwl, "JN"},
      {kExchangeSWwl, "JN58"},      {kExchangeNWwl, "JN58TD"},
      {kExchangeMode, "SSB"},       {9, ""},
  };
  for (const auto& [kind, value] : cases) {
    ExchangeText exchange;
    DeriveExchange(log, 1, kind, "ANY", false, db, exchange);
    EXPECT_EQ(exchange, value) << int(kind);
  }
}

TEST_F(DerivedExchangeTest, NothingIsDerivedWhen) {
  QsoRecord& q = Qso("PA3ABC");
  q.Wwl = "JN58TD";
  ExchangeText typed = "X1";
  DeriveExchange(log, 1, kExchangeSWwl, "SWWL", false, db, typed);
  EXPECT_EQ(typed, "X1");  // a typed exchange is left alone

  ExchangeText empty;
  DeriveExchange(log, 1, kExchangeSWwl, "", false, db, empty);  // no exchange type
  EXPECT_EQ(empty, "");
  DeriveExchange(log, 1, kExchangeList, "DOK", true, db, empty);  // a checked list
  EXPECT_EQ(empty, "");
  DeriveExchange(log, 1, kExchangeFreeText, "FREE", true, db, empty);
  EXPECT_EQ(empty, "");

  q.SetMode(kModeNone);
  DeriveExchange(log, 1, kExchangeMode, "MODE", false, db, empty);
  EXPECT_EQ(empty, "");
}

}  // namespace
}  // namespace core
