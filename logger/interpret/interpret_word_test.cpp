/*
 * Tests InterpretWord through the EntryFixture by typing whole lines or single words and reading
 * back the current QSO, the entry flags, the beep count and the screen cells. The report cases are
 * table driven: each one starts from a cleared entry, so a refused word must leave every given
 * flag as it was. The expected date 20240512 and time 1430 are what the fixture's clock yields,
 * and tests that need another moment set clock.now first. Row(n) is read from index zero, so the
 * field of column 12 is Row(20).substr(11, 5), while Cell takes the column as it stands.
 */
#include "logger/interpret/interpret_word.h"

#include <gtest/gtest.h>

#include "logger/interpret/interpret_fixture.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

using testing::EntryFixture;

// What a word puts into a fresh QSO: reports, serial number, or a refusal.
struct ReportCase {
  const char* word;
  int rstSent;      // RstCode, 0 = none
  int rstReceived;  // RstCode, 0 = none
  int serial;
  bool beep;
};

struct ReportWords : EntryFixture {
  // The given flags are compared with their state before the word: a case that beeps expects them
  // unchanged, and a stored value expects its flag set.
  void Check(const std::vector<ReportCase>& cases) {
    for (const ReportCase& c : cases) {
      ClearEntry(s);
      const EntryState before = s.entry;
      const int beepsBefore = Beeps();
      Type(c.word);
      const core::QsoRecord& q = Current();
      EXPECT_EQ(q.RstSent, c.rstSent) << c.word;
      EXPECT_EQ(q.RstReceived, c.rstReceived) << c.word;
      EXPECT_EQ(q.QsoNoReceived, c.serial) << c.word;
      EXPECT_EQ(Beeps() - beepsBefore, c.beep ? 1 : 0) << c.word;
      EXPECT_EQ(s.entry.RstSentGiven, before.RstSentGiven || c.rstSent != 0) << c.word;
      EXPECT_EQ(s.entry.RstReceivedGiven, before.RstReceivedGiven || c.rstReceived != 0) << c.word;
      EXPECT_EQ(s.entry.SerialGiven, before.SerialGiven || c.serial != 0) << c.word;
    }
  }
};

TEST_F(ReportWords, PlainReportIsTheReportSent) {
  s.run.setup.PlainReportIsReceived = false;
  s.defaults.WWLUsed = 0;  // so that 59AR is no locator
  // Here "599" is the report sent, because IsSerialWord only takes three or four digits when a
  // plain report is the received one. "59001" splits into report 590 and serial 1, while "59000"
  // is refused because its serial is zero.
  Check({
      {"59", 590, 0, 0, false},
      {"59R", 0, 590, 0, false},
      {"599Z", 0, 599, 0, false},
      {"599", 599, 0, 0, false},
      {"59001", 0, 590, 1, false},
      {"599012", 0, 599, 12, false},
      {"59A", 596, 0, 0, false},
      {"59AR", 0, 596, 0, false},
      {"59A012", 0, 596, 12, false},
      {"59X", 0, 0, 0, true},
      {"5900", 0, 0, 0, true},
      {"59000", 0, 0, 0, true},
      {"69", 0, 0, 0, true},
  });
}

TEST_F(ReportWords, PlainReportIsTheReportReceived) {
  s.run.setup.PlainReportIsReceived = true;
  // With PlainReportIsReceived set, "599" and "1234" reach SerialWord before any report rule is
  // tried, so they become serial numbers. A final S or Y marks the sent report instead, and "000"
  // and "0000" beep in SerialWord.
  Check({
      {"59", 0, 590, 0, false},
      {"59S", 590, 0, 0, false},
      {"59Y", 590, 0, 0, false},
      {"599S", 599, 0, 0, false},
      {"599", 0, 0, 599, false},
      {"1234", 0, 0, 1234, false},
      {"599R", 0, 599, 0, false},
      {"59001", 0, 590, 1, false},
      {"000", 0, 0, 0, true},
      {"0000", 0, 0, 0, true},
  });
}

TEST_F(ReportWords, ScatterSuffixOnTheMicrowaveBands) {
  s.entry.ReportSuffixes = "SM";
  s.defaults.WWLUsed = 0;  // so that 59SR is no locator
  s.run.setup.PlainReportIsReceived = false;
  // When a plain report is the received one, the final S of "59S" marks the report sent and yields
  // 590. With S also a suffix letter, "59SS" is needed to get 594.
  Check({{"59S", 594, 0, 0, false}, {"59M", 595, 0, 0, false}, {"59SR", 0, 594, 0, false}});
  s.run.setup.PlainReportIsReceived = true;
  Check({{"59S", 590, 0, 0, false}, {"59SS", 594, 0, 0, false}});
}

TEST_F(ReportWords, SuffixesNotAllowedOnTheBandAreRefused) {
  s.entry.SuffixesAllowed = false;
  s.defaults.WWLUsed = 0;
  // The report-and-serial word is refused whole rather than stored half.
  Check({{"59A", 0, 0, 0, true}, {"59AR", 0, 0, 0, true}, {"59A001", 0, 0, 0, true}});
}

TEST_F(ReportWords, NotUsedReportsAndSerialsAreRefused) {
  s.defaults.RSTUsed = 0;
  s.defaults.QSOUsed = 0;
  s.run.setup.PlainReportIsReceived = true;
  // With QSOUsed at 0, even "599", which IsSerialWord accepts, beeps in SerialWord, so every case
  // is refused.
  Check({{"59", 0, 0, 0, true},
         {"59S", 0, 0, 0, true},
         {"599", 0, 0, 0, true},
         {"59001", 0, 0, 0, true}});
}

TEST_F(EntryFixture, FirstReportStampsTheClockTime) {
  // The first report of an empty entry takes the clock's date and time and sets ClockStamped. From
  // then on TimeWord beeps at any typed time.
  Type("59");
  EXPECT_TRUE(s.entry.TimeGiven);
  EXPECT_TRUE(s.entry.ClockStamped);
  EXPECT_EQ(Current().Date, 20240512);
  EXPECT_EQ(Current().Time, 1430);
  // A typed time is refused once the clock gave one.
  Type("14.00");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Current().Time, 1430);
}

TEST_F(EntryFixture, AmbiguousWordAsksWwlOrReport) {
  s.bandSettings.PreWWL = "JO";
  // The answer key is queued before the word, so the WWL-or-report prompt reads it at once. PreWWL
  // "JO" is what lets "59AR" be completed to the locator JO59AR.
  keyboard.Type("R");
  Type("59AR");
  EXPECT_EQ(Current().RstReceived, 596);
  EXPECT_TRUE(Current().Wwl.empty());
  ASSERT_FALSE(terminal.shots.empty());
  const std::string page = screen::testing::PageRows(terminal.shots.back(), 1, 25);
  EXPECT_NE(page.find("Is input 59AR a WWL or a RST?"), std::string::npos);
  EXPECT_NE(page.find("L:WWL   R: Report"), std::string::npos);

  ClearEntry(s);
  keyboard.Type("L");
  Type("59AR");
  EXPECT_EQ(Current().Wwl, "JO59AR");
  EXPECT_EQ(Current().RstReceived, 0);
  // Pending() being zero shows that the prompt consumed the queued answer.
  EXPECT_EQ(keyboard.Pending(), 0u);
}

struct TimeWords : EntryFixture {};

TEST_F(TimeWords, MinutesAloneTakeTheHourOfTheLastQso) {
  // The clock is set to hour 15 so that 14.45 is not later than now. The hour 14 comes from the
  // logged 1412.
  clock.now.hour = 15;
  Log("OZ1ABC", 20240512, 1412);
  Type(".45");
  EXPECT_EQ(Current().Time, 1445);
  EXPECT_TRUE(s.entry.TimeGiven);
  EXPECT_TRUE(s.entry.DateGiven);
  EXPECT_EQ(Row(20).substr(11, 5), "14.45");
}

TEST_F(TimeWords, OneDigitHourGetsItsLeadingZero) {
  Log("OZ1ABC", 20240512, 800);
  // "9.05" loses its point to "905", which is padded to "0905" because a logged QSO exists.
  Type("9.05");
  EXPECT_EQ(Current().Time, 905);
  EXPECT_TRUE(s.entry.TimeGiven);
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(TimeWords, ShortFormsAreRefusedOnTheFirstQso) {
  // The short forms are only expanded when a QSO is logged. On the first QSO "45" and "905" are
  // not valid times, so both beep.
  Type(".45");
  Type("9.05");
  EXPECT_EQ(Beeps(), 2);
  EXPECT_FALSE(s.entry.TimeGiven);
  Type("14.12");
  EXPECT_EQ(Current().Time, 1412);
  EXPECT_TRUE(s.entry.TimeGiven);
}

TEST_F(TimeWords, MalformedTimesAreRefused) {
  Log("OZ1ABC", 20240512, 800);
  // "14.6" and "1.4.5" have no point third from the end, "14.60" has a minute tens digit above 5,
  // and "123.45" is longer than five characters. "1A.05" fails AllDigits, and "25.00" fails the
  // time validation.
  for (const char* word : {"14.6", "14.60", "1.4.5", "25.00", "1A.05", "123.45"}) Type(word);
  EXPECT_EQ(Beeps(), 6);
  EXPECT_FALSE(s.entry.TimeGiven);
}

TEST_F(TimeWords, FutureOrEarlierTimeIsKeptBlinking) {
  Log("OZ1ABC", 20240512, 1000);
  Type("15.00");  // the clock says 14.30
  EXPECT_EQ(Current().Time, 1500);
  EXPECT_FALSE(s.entry.TimeGiven);
  EXPECT_TRUE(Cell(12, 20).attr & 0x80);
  // 09.59 is before the logged 1000. The 10.00 typed next equals it, and an equal time fits
  // because only an earlier one is refused.
  Type("09.59");  // before the last QSO
  EXPECT_FALSE(s.entry.TimeGiven);
  Type("10.00");
  EXPECT_TRUE(s.entry.TimeGiven);
  EXPECT_FALSE(Cell(12, 20).attr & 0x80);
  EXPECT_FALSE(IsCompleteEntry(s));  // no callsign yet
}

TEST_F(TimeWords, MinutesOnAnotherDateAreRefused) {
  Log("OZ1ABC", 20240511, 2300);
  // The typed date differs from the last QSO's date 20240511, so minutes alone have no hour to
  // borrow and beep.
  Type("20240512");
  EXPECT_TRUE(s.entry.DateGiven);
  Type(".45");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_FALSE(s.entry.TimeGiven);
}

TEST_F(TimeWords, ARefusedTimeIsNeverReplacedByTheClock) {
  clock.now.minute = 41;
  Log("OZ1ABC", 20240512, 1441);
  // TimeTyped is now set while TimeGiven is false. That is what keeps the later reports from
  // stamping the clock's time over it.
  Type("14.39");  // before the last QSO: refused, blinking
  EXPECT_FALSE(s.entry.TimeGiven);
  Type("PA3XYZ 59 59 JO22AB");
  // The reports would stamp the clock's time; the typed one stays, blinking,
  // and the QSO cannot complete until a time is typed again.
  EXPECT_EQ(Current().Time, 1439);
  EXPECT_FALSE(s.entry.TimeGiven);
  EXPECT_FALSE(s.entry.ClockStamped);
  EXPECT_TRUE(Cell(12, 20).attr & 0x80);
  EXPECT_FALSE(IsCompleteEntry(s));
  // An error QSO does not take the last QSO's time over it either.
  std::string rest;
  InterpretWord(s, "ERROR", rest);
  EXPECT_EQ(Current().Time, 1439);
  EXPECT_FALSE(s.entry.TimeGiven);
  // 14.41 equals the last QSO's time and fits. The date is the last logged QSO's, since none was
  // typed.
  Type("14.41");
  EXPECT_EQ(Current().Time, 1441);
  EXPECT_TRUE(s.entry.TimeGiven);
  EXPECT_EQ(Current().Date, 20240512);
}

TEST_F(TimeWords, ATypedDateAndTimeStayInEitherOrderAfterMidnight) {
  // The clock stands at midnight of the 13th, while the logged QSO is at 23.50 on the 12th. The
  // three orders reach the same QSO by different paths: a time typed first borrows the last QSO's
  // date. A report typed first stamps the clock's time, and the date typed after it drops that
  // time, so 23.59 can be typed.
  clock.now = {2024, 5, 13, 0, 0, 0, 0};
  for (const char* line : {"23.59 20240512 59", "20240512 23.59 59", "59 20240512 23.59"}) {
    ClearEntry(s);
    // Each line starts from a log without QSOs, so the single Log call is the only logged QSO.
    s.log.QsoCount = 1;
    Log("OZ1ABC", 20240512, 2350);
    Type(line);
    EXPECT_EQ(Current().Date, 20240512) << line;
    EXPECT_EQ(Current().Time, 2359) << line;
    EXPECT_TRUE(s.entry.DateGiven && s.entry.TimeGiven) << line;
    EXPECT_FALSE(s.entry.ClockStamped) << line;
  }
  // A typed time that does not fit the date typed after it blinks.
  ClearEntry(s);
  // 23.55 first takes the 12th and fits. The date 13th then rechecks it: on today's date a time
  // after the clock's 00.00 is in the future, so the time blinks.
  Type("23.55 20240513");
  EXPECT_EQ(Current().Date, 20240513);
  EXPECT_FALSE(s.entry.TimeGiven);
  EXPECT_EQ(Current().Time, 2355);
  EXPECT_TRUE(Cell(12, 20).attr & 0x80);
}

TEST_F(TimeWords, ARefusedDateStaysUntilADateIsTypedAgain) {
  Log("OZ1ABC", 20240510, 1000);
  // The 13th is after the fixture's today, so the date blinks. The 11.00 typed after it is checked
  // against the 13th, where it is not after 14.30 and so fits. Because a time was typed, the
  // report stamps nothing.
  Type("20240513 11.00 59");  // tomorrow: refused
  EXPECT_EQ(Current().Date, 20240513);
  EXPECT_FALSE(s.entry.DateGiven);
  EXPECT_FALSE(s.entry.ClockStamped);
  EXPECT_FALSE(IsCompleteEntry(s));
  // Retyping a fitting date rechecks the typed time, which stays at 1100 and is now accepted.
  Type("20240511");
  EXPECT_TRUE(s.entry.DateGiven && s.entry.TimeGiven);
  EXPECT_EQ(Current().Time, 1100);
}

TEST_F(TimeWords, ATimeOnTheFirstQsoIsOfToday) {
  Type("14.12 59");
  EXPECT_EQ(Current().Date, 20240512);
  EXPECT_EQ(Current().Time, 1412);
  EXPECT_TRUE(s.entry.DateGiven && s.entry.TimeGiven);
  ClearEntry(s);
  // 14.45 is later than the clock's 14.30, so on the first QSO it blinks.
  Type("14.45 59");  // later than the clock
  EXPECT_FALSE(s.entry.TimeGiven);
  EXPECT_EQ(Current().Time, 1445);
}

TEST_F(EntryFixture, DatesAfterTodayOrBeforeTheLastQsoBlink) {
  Log("OZ1ABC", 20240510, 1000);
  Type("20240513");
  EXPECT_FALSE(s.entry.DateGiven);
  EXPECT_EQ(Current().Date, 20240513);
  EXPECT_TRUE(Cell(3, 20).attr & 0x80);
  Type("20240509");
  EXPECT_FALSE(s.entry.DateGiven);
  Type("20240511");
  EXPECT_TRUE(s.entry.DateGiven);
  EXPECT_FALSE(Cell(3, 20).attr & 0x80);
}

TEST_F(EntryFixture, TypedDateDropsTheTime) {
  Log("OZ1ABC", 20240510, 1000);
  // The clock's time belongs to today, so a typed earlier date clears it and also clears
  // ClockStamped, which lets a typed time be taken again.
  Type("59");  // stamps 14.30 today
  Type("20240511");
  EXPECT_TRUE(s.entry.DateGiven);
  EXPECT_FALSE(s.entry.TimeGiven);
  EXPECT_FALSE(s.entry.ClockStamped);
  Type("11.00");  // typed times are taken again
  EXPECT_TRUE(s.entry.TimeGiven);
  EXPECT_EQ(Current().Time, 1100);
}

struct LocatorWords : EntryFixture {};

TEST_F(LocatorWords, FullLocatorGivesDistanceAndSquareMark) {
  Type("IO91WM");
  // JO65HP is the own locator, as the distance test below notes. KmReal is expected within half a
  // kilometre of the whole Km shown.
  EXPECT_EQ(Current().Wwl, "IO91WM");
  EXPECT_TRUE(s.entry.WwlGiven);
  EXPECT_NEAR(Current().Km, 940, 30);
  EXPECT_NEAR(s.entry.KmReal, Current().Km, 0.5);
  EXPECT_NEAR(Current().Bearing, 245, 10);
  EXPECT_EQ(Cell(61, 19).ch, '!');
  EXPECT_NE(s.entry.NewSquareMark, 0);
  EXPECT_EQ(Row(20).substr(57, 6), "IO91WM");
  EXPECT_EQ(Row(20).substr(66, 6), text::PadNumber(Current().Km, ' ', 6, true));
}

TEST_F(LocatorWords, DistanceBeyondTheBellSoundsTwoTones) {
  s.bandSettings.kmBell = 900;  // IO91WM lies about 940 km from JO65HP
  Type("IO91WM");
  // Two 1000 tones separated by silences and 200 of sleep are what the bell at 900 produces for
  // about 940 km. The unchanged sleep total afterwards shows that the later locators sounded
  // nothing.
  EXPECT_EQ(speaker.events, (std::vector<int>{1000, 0, 1000, 0}));
  EXPECT_EQ(clock.slept, 200);
  speaker.events.clear();
  s.bandSettings.kmBell = 32767;
  Type("IO91WL");
  Type("JO65HP");  // the own locator never sounds
  EXPECT_TRUE(speaker.events.empty());
  EXPECT_EQ(clock.slept, 200);
}

TEST_F(LocatorWords, FieldLettersComeFromPreWwlOrTheOwnLocator) {
  Type("55WM");  // PreWWL AUTO without a set-up component: the own field
  EXPECT_EQ(Current().Wwl, "JO55WM");
  ClearEntry(s);
  s.bandSettings.PreWWL = "KO";
  Type("55WM");
  EXPECT_EQ(Current().Wwl, "KO55WM");
}

TEST_F(LocatorWords, FieldOutsideTheBandsRangeIsRefused) {
  // WWLCh1Left and WWLCh1Right bound the first letter to I..K, and WWLCh2Bottom and WWLCh2Top
  // bound the second to A..N. So LO and JO beep, and JN passes.
  s.bandSettings.WWLCh1Left = 'I';
  s.bandSettings.WWLCh1Right = 'K';
  Type("LO55WM");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_FALSE(s.entry.WwlGiven);
  s.bandSettings.WWLCh2Bottom = 'A';
  s.bandSettings.WWLCh2Top = 'N';
  Type("JO55WM");
  EXPECT_EQ(Beeps(), 2);
  Type("JN55WM");
  EXPECT_EQ(Current().Wwl, "JN55WM");
}

TEST_F(LocatorWords, ShortLocatorBecomesTheClosestSubsquare) {
  s.defaults.WWLType = 'S';
  s.defaults.ShortToNormal = true;
  // With ShortToNormal set, a four-character locator becomes the closest six-character one. For
  // the own square that is the own locator, and WwlConverted records the change.
  Type("JO65");
  EXPECT_EQ(Current().Wwl, "JO65HP");  // the own square gives the own locator
  EXPECT_TRUE(Current().WwlConverted());
  Type("JO55");
  EXPECT_EQ(Current().Wwl.str(), core::ClosestNormalWwl(s.log.OwnPosition, "JO55"));
  EXPECT_EQ(s.entry.Previous.Wwl, "JO65HP");
  s.defaults.ShortToNormal = false;
  Type("JO54");
  EXPECT_EQ(Current().Wwl, "JO54");
  EXPECT_FALSE(Current().WwlConverted());
}

TEST_F(LocatorWords, LocatorWithoutLocatorsInTheContestIsRefused) {
  s.defaults.WWLUsed = 0;
  Type("JO55WM");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(Current().Wwl.empty());
}

struct CallWords : EntryFixture {};

TEST_F(CallWords, PortableAndSuffixEdits) {
  // Each step is typed on the current callsign. P and a digit toggle their portable part, and a
  // different digit replaces the one there. A lone "/" removes the suffix, and a letters-only word
  // replaces the suffix letters after the digit. Once a prefix such as "DL/" is present, a digit
  // goes into the prefix instead.
  const std::vector<std::pair<const char*, const char*>> steps = {
      {"OZ1ABC", "OZ1ABC"}, {"P", "OZ1ABC/P"},   {"P", "OZ1ABC"},        {"3", "OZ1ABC/3"},
      {"3", "OZ1ABC"},      {"3", "OZ1ABC/3"},   {"5", "OZ1ABC/5"},      {"/", "OZ1ABC"},
      {"XY", "OZ1XY"},      {"XY/P", "OZ1XY/P"}, {"/P", "OZ1XY"},        {"DL/", "DL/OZ1XY"},
      {"5", "DL5/OZ1XY"},   {"5", "DL/OZ1XY"},   {"/MM", "DL/OZ1XY/MM"}, {"Z", "DL/OZ1Z/MM"},
  };
  for (const auto& [word, call] : steps) {
    Type(word);
    EXPECT_EQ(Current().Callsign, call) << word;
    EXPECT_TRUE(s.entry.CallGiven) << word;
  }
  EXPECT_EQ(Beeps(), 0);
  // Previous.Callsign holds the callsign before the last edit, which here is before "Z".
  EXPECT_EQ(s.entry.Previous.Callsign, "DL/OZ1XY/MM");
}

TEST_F(CallWords, EditsNeedAValidCallsign) {
  // Without a callsign, every edit word beeps.
  for (const char* word : {"P", "3", "/", "XY", "/P", "DL/"}) Type(word);
  EXPECT_EQ(Beeps(), 6);
  EXPECT_TRUE(Current().Callsign.empty());
}

TEST_F(CallWords, ValidCallsignGetsEntityStatusAndTime) {
  // With reports switched off, a valid callsign is what stamps the time. The entity mark is shown
  // blinking at column 26 of row 19.
  s.defaults.RSTUsed = 0;
  Type("PA3XYZ");
  const core::QsoRecord& q = Current();
  EXPECT_EQ(core::DxccName(s.run.dxcc, q.Dxcc), "PA");
  EXPECT_EQ(q.Status(), 'V');
  EXPECT_EQ(Cell(26, 19).ch, '!');
  EXPECT_TRUE(Cell(26, 19).attr & 0x80);
  // Without reports the callsign stamps the time.
  EXPECT_TRUE(s.entry.TimeGiven);
  EXPECT_EQ(q.Time, 1430);
}

TEST_F(CallWords, CallsignWithoutEntityShowsQuestionMark) {
  Type("ZZ1ZZ");
  EXPECT_EQ(Current().Dxcc, 0);
  EXPECT_EQ(Current().Status(), 'I');
  EXPECT_TRUE(s.entry.CallGiven);
  EXPECT_EQ(Cell(26, 19).ch, '?');
  EXPECT_TRUE(Cell(26, 19).attr & 0x80);
}

TEST_F(CallWords, InvalidCallsignIsKeptBlinking) {
  Type("OZ1ABC");
  // The overlong callsign is stored but blinks, with CallGiven false. The previous row keeps the
  // last valid callsign.
  Type("OZ1ABCDEFGH");
  EXPECT_EQ(Current().Callsign, "OZ1ABCDEFGH");
  EXPECT_FALSE(s.entry.CallGiven);
  EXPECT_FALSE(s.entry.CallValid);
  EXPECT_TRUE(Cell(18, 20).attr & 0x80);
  EXPECT_EQ(Row(21).substr(17, 6), "OZ1ABC");
  Type("P");  // no part edits on an invalid callsign
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(CallWords, ErrorNeedsALoggedQso) {
  // With no logged QSO, ERROR beeps. After one is logged, it takes that QSO's date and time,
  // empties the rest of the line and sets StoreAnyway.
  Type("ERROR");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(Current().Callsign.empty());

  Log("OZ1ABC", 20240512, 1412);
  std::string rest = "59 JO55WM";
  InterpretWord(s, "ERROR", rest);
  EXPECT_TRUE(rest.empty());
  const core::QsoRecord& q = Current();
  EXPECT_EQ(q.Callsign, "ERROR");
  EXPECT_EQ(q.Status(), 'E');
  EXPECT_EQ(q.Date, 20240512);
  EXPECT_EQ(q.Time, 1412);
  EXPECT_TRUE(s.entry.StoreAnyway);
  EXPECT_TRUE(s.entry.DateGiven && s.entry.TimeGiven && s.entry.CallGiven);
}

TEST_F(EntryFixture, ExchangeWords) {
  // The first word beeps because OptionalExchangeType is empty. With free-text exchanges, the
  // trailing point marks an exchange word. An overlong one is cut to the field's width, TOOLON
  // here, and the value it replaced moves to Previous.Exchange.
  Type("B12.");
  EXPECT_EQ(Beeps(), 1);  // the contest has no exchange
  s.defaults.OptionalExchangeType = "DOK";
  s.log.ExchangeKind = core::kExchangeFreeText;
  Type("B12.");
  EXPECT_EQ(Current().OptionalExchange, "B12");
  EXPECT_TRUE(s.entry.ExchangeGiven);
  EXPECT_EQ(Cell(54, 19).ch, '!');
  Type("TOOLONGX.");
  EXPECT_EQ(Current().OptionalExchange, "TOOLON");
  EXPECT_EQ(s.entry.Previous.Exchange, "B12");
}

TEST_F(EntryFixture, QslMarkOnTheLastQsoOrTheCurrentOne) {
  Log("OZ1ABC", 20240512, 1412);
  // A lone Q on a blank entry with nothing after it toggles the last logged QSO's mark, in slot 1
  // here, and marks the log unsaved.
  Type("Q");
  EXPECT_EQ(s.log.Qso(1).QslMark(), 'Q');
  EXPECT_TRUE(s.entry.Unsaved);
  Type("Q");
  EXPECT_EQ(s.log.Qso(1).QslMark(), ' ');
  // With more on the line, or something typed, the mark goes to the current QSO.
  Type("Q PA3XYZ");
  EXPECT_EQ(Current().QslMark(), 'Q');
  EXPECT_EQ(s.log.Qso(1).QslMark(), ' ');
}

TEST_F(EntryFixture, KeyerWordsAndOverlongWords) {
  // TONEOFF and TONEON switch the keyer sidetone without a beep. TONE and HELLO are letters-only
  // words with no callsign to correct, and the 15-character word exceeds kMaxWordLength, so three
  // beeps follow.
  Type("TONEOFF");
  EXPECT_FALSE(s.run.setup.SidetoneOn);
  Type("TONEON");
  EXPECT_TRUE(s.run.setup.SidetoneOn);
  EXPECT_EQ(Beeps(), 0);
  Type("TONE");  // letters only, and no callsign to correct
  Type("OZ1ABCDEFGHIJKL");
  Type("HELLO");
  EXPECT_EQ(Beeps(), 3);
  EXPECT_TRUE(Current().Callsign.empty());
}

}  // namespace
}  // namespace logger
