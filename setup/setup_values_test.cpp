// Values of the set-up, read from MIRVAK.INI at the start, each run through the
// smallest scenario that shows it steering the program: once without the file
// (the default) and once with the key line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/geography/dxcc_database.h"
#include "core/model/rst.h"
#include "core/nxb/nxb_record.h"
#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/start/contest_start.h"
#include "logger/start/main_menu.h"
#include "logger/start/new_band_session.h"
#include "screen/fields.h"
#include "screen/help_display.h"
#include "screen/message_box.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"
#include "setup/mirvak_setup.h"
#include "setup/setup_values_fixture.h"

namespace setup {
namespace {

using platform::fake::KeysExhausted;
using testing::AfterEntry;
using testing::CellIndex;
using testing::EntryLine;
using testing::Logged;
using testing::OnTheTestContest;
using testing::Scenario;
using testing::SetupValuesTest;
using testing::ShownRowWith;

std::string MultibandItem(SetupValuesTest& t) {
  EXPECT_THROW(logger::MainMenuLoop(t.run, t.setup), KeysExhausted);
  const std::string page = t.Shown(1, 25);
  const size_t at = page.find("3: Multiband contest");
  if (at == std::string::npos) return "missing";
  const platform::Cell cell = t.terminal.shown[CellIndex(page, at)];
  return (cell.attr & 0x0F) == t.screen.colours.MenuDisabledText ? "disabled" : "enabled";
}

std::string SetUpMenuFooter(SetupValuesTest& t) {
  EXPECT_THROW(t.setup.ChangeSetup(), KeysExhausted);
  const std::string row = ShownRowWith(t, "ESC to");
  const std::string footer = row.substr(row.find("ESC to"), row.rfind('\xBA') - row.find("ESC to"));
  return footer.substr(0, footer.find_last_not_of(' ') + 1);
}

std::string AnswerToJ(SetupValuesTest& t) {
  t.keyboard.Type("J");
  try {
    return std::string(
        1, screen::MessageBox(t.screen, true, screen::kQuestionScheme, t.screen.texts.YesNoKeys,
                              "Question", "Line 1", "Line 2", 0));
  } catch (const KeysExhausted&) {
    return "J is no answer";
  }
}

std::string SlashTyped(SetupValuesTest& t) {
  t.keyboard.Type("OK1ABC.P");
  t.keyboard.Esc();
  std::string text;
  screen::TextField(t.screen, 1, 5, text,
                    {.width = 14,
                     .allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/.",
                     .slashAllowed = true,
                     .upper = true});
  return text;
}

std::string TypedAtTheStart(SetupValuesTest& t) {
  t.keyboard.PressScan(platform::scan::kHome);
  t.keyboard.Type("X");
  t.keyboard.Esc();
  std::string text = "ABC";
  screen::TextField(t.screen, 1, 5, text, {.width = 6, .allowed = "ABCX"});
  return text;
}

std::string WorkAreaAttribute(SetupValuesTest& t) {
  screen::ClearWorkArea(t.screen);
  return std::to_string(t.screen.At(1, 2).attr);
}

std::string FieldAttribute(SetupValuesTest& t) {
  screen::DrawField(t.screen, 1, 5, 7, 4, 3, "ABC");
  return std::to_string(t.screen.At(1, 5).attr);
}

std::string HelpOfTheMainMenu(SetupValuesTest& t) {
  t.WriteFile("MV_ENG.HLP", "[11] Main menu\r\nMAIN MENU: press a number\r\n");
  t.screen.disk = &t.disk;
  EXPECT_THROW(screen::HelpKey(t.screen, 11), KeysExhausted);
  return ShownRowWith(t, "MAIN MENU").empty() ? "none" : "MAIN MENU";
}

std::string StoredByOneEnter(SetupValuesTest& t) {
  return AfterEntry(t, "DL0GTH 59 59001 JO50VI\r", Logged);
}
std::string StoredWhenNotConfirmed(SetupValuesTest& t) {
  return AfterEntry(t, "DL0GTH 59 59001 JO50VI\rN", Logged);
}
std::string LineAfterACallAndASpace(SetupValuesTest& t) {
  return AfterEntry(t, "DL0GTH ", EntryLine);
}
std::string LineAfterAComma(SetupValuesTest& t) { return AfterEntry(t, ",", EntryLine); }
std::string WhereAPlainReportGoes(SetupValuesTest& t) {
  return AfterEntry(t, "DL0GTH 57\r", [](logger::BandSession& s) {
    const core::QsoRecord& q = s.log.Qso(s.log.QsoCount);
    return "sent " + core::FormatRst(q.RstSent, false) + ", received " +
           core::FormatRst(q.RstReceived, false);
  });
}
std::string KeyerSpeedAtTheStart(SetupValuesTest& t) {
  return AfterEntry(t, "", [](logger::BandSession& s) { return std::to_string(s.KeyerSpeed); });
}

// The values of the contest start, the entry loop's call database, find and scoring:
// their scenarios run the entry loop with the set-up component's own call database
// opening, or stop where the keys run out to look at the page.

/// Where AfterEntryWith stops, and what it changes before the loop starts.
struct EntryScenario {
  /// Changes the contest (or the run) before the loop starts.
  std::function<void(logger::BandSession&)> prepare = [](logger::BandSession&) {};
  /// The keys end with F10, which leaves the band; without, the keys run out
  /// inside the loop, and the question sees the page shown last.
  bool leave = true;
};

/// The recording component of the entry tests, with the call database opened
/// by the set-up component as the program does (from its file below home).
struct OpeningSetup : logger::testing::RecordingSetup {
  explicit OpeningSetup(MirvakSetup& setup) : component(setup) {}
  void OpenCallDatabase(std::string& fileName) override {
    RecordingSetup::OpenCallDatabase(fileName);
    component.OpenCallDatabase(fileName);
  }
  MirvakSetup& component;
};

/// AfterEntry's 144 MHz contest of reports, serials and locators, run as the
/// scenario asks.
std::string AfterEntryWith(SetupValuesTest& t, const EntryScenario& scenario,
                           const std::string& keys,
                           const std::function<std::string(logger::BandSession&)>& question) {
  OpeningSetup component{t.setup};
  t.run.setupComponent = &component;
  std::filesystem::remove_all(t.home / "MV_C_144");
  t.run.dxcc = logger::testing::SmallDxccDatabase();
  logger::BandSession s{t.run};
  const logger::SetupBandView view = logger::SetupBandViewOf(s);
  t.setup.AttachBand(&view);
  OnTheTestContest(t, s);
  scenario.prepare(s);
  t.keyboard.Type(keys);
  if (scenario.leave) t.keyboard.PressScan(platform::scan::kF10);
  try {
    logger::RunEntryLoop(s);
  } catch (const KeysExhausted&) {
    if (scenario.leave) ADD_FAILURE() << "the keys ran out before F10";
  }
  t.run.setupComponent = nullptr;
  t.setup.AttachBand(&t.band);
  return question(s);
}

/// Screen rows from..to inside the log window's frame, each cut to its first 25
/// characters and its trailing blanks, one per line.
std::string LogWindowRows(const SetupValuesTest& t, int from, int to) {
  std::string out;
  for (int y = from; y <= to; ++y) {
    std::string row = t.screen.RowText(y).substr(1, 25);
    row.erase(row.find_last_not_of(' ') + 1);
    out += row + "\n";
  }
  return out;
}

/// A call database file below the home directory, the stations in call order.
void WriteCallDatabase(SetupValuesTest& t, const std::string& relative,
                       const std::vector<core::NxbRecord>& stations) {
  std::string bytes;
  for (const core::NxbRecord& r : stations) core::AppendNxbRecord(r, bytes);
  t.WriteFile(relative, bytes);
}
core::NxbRecord Station(const std::string& call, const std::string& wwl) {
  return {.Call = call, .Wwl1 = wwl, .Wwl2 = "", .Date = 0, .Status = ' '};
}

/// The standard call database, with the station the scenarios type.
void StandardCallDatabase(SetupValuesTest& t) {
  WriteCallDatabase(t, "DATABASE/MIRVAK.NXB",
                    {Station("OK1AAA", "JO60AA"), Station("OK1ABC", "JO60LB")});
}

constexpr const char* kTestDefaults =
    "OwnCall=OK1KHL\r\nOwnWWL=JO70FD\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n";

/// A text of a row up to the first two blanks in a row (where the next column
/// or the frame starts).
std::string UpToGap(const std::string& text) { return text.substr(0, text.find("  ")); }

std::string SelectedBandOfContinue(SetupValuesTest& t) {
  logger::testing::RecordingSetup component;
  t.keyboard.Esc();
  logger::ContinueOnOldData(t.run, component);
  const std::string row = ShownRowWith(t, "Selected band  : ");
  return row.empty() ? "none" : UpToGap(row.substr(row.find(": ") + 2));
}

std::string OwnCallOfANewLog(SetupValuesTest& t) {
  t.WriteFile("MIRVAK.DEF", kTestDefaults);
  t.WriteFile("MV_C_144/MIRVAK_C.DEF", "OwnCall=OK1KHL/P\r\nOwnWWL=JO70FD\r\nRSTUsed=1\r\n");
  try {
    return logger::NewBandSession(t.run, 'C')->defaults.OwnCall.str();
  } catch (const KeysExhausted&) {
    return std::string("the editor opened");
  }
}

std::string EditorAtANewLog(SetupValuesTest& t) {
  t.WriteFile("MIRVAK.DEF", kTestDefaults);
  try {
    logger::NewBandSession(t.run, 'C');
    return "no editor";
  } catch (const KeysExhausted&) {
    const std::string row = ShownRowWith(t, "test defaults");
    const size_t at = row.find("test defaults");
    if (at == std::string::npos) return "another page";
    const size_t start = row.rfind(' ', at - 2) + 1;
    return "editor: " + row.substr(start, at + 13 - start);
  }
}

/// Two QSOs logged, the second edited from the browse and left with ESC: the
/// log window when the next key is awaited.
std::string AfterAnEditFromTheBrowse(SetupValuesTest& t) {
  t.keyboard.Type("DL0GTH 59 59001 JO50VI\rOK1ABC 59 59002 JO60LB\r");
  t.keyboard.PressScan(platform::scan::kUp);
  t.keyboard.Enter();
  t.keyboard.Esc();
  return AfterEntryWith(t, {.leave = false}, "",
                        [&t](logger::BandSession&) { return LogWindowRows(t, 10, 11); });
}

std::string ReportSentWithAnAuroraSuffix(SetupValuesTest& t) {
  return AfterEntry(t, "DL0GTH 59A\r", [](logger::BandSession& s) {
    return "sent " + core::FormatRst(s.log.Qso(s.log.QsoCount).RstSent, false);
  });
}

/// The call database's locator for the callsign, as the entry screen shows it
/// with its distance and bearing.
std::string DbLocatorOf(logger::BandSession& s) {
  std::string shown = s.run.screen.RowText(21).substr(57, 19);
  shown.erase(shown.find_last_not_of(' ') + 1);
  return "suggested " + shown;
}

std::string SuggestedForACall(SetupValuesTest& t) {
  StandardCallDatabase(t);
  return AfterEntryWith(t, {}, "OK1ABC\r", DbLocatorOf);
}

std::string SuggestedFromTheFileInUse(SetupValuesTest& t) {
  StandardCallDatabase(t);
  WriteCallDatabase(t, "CALLS/OTHER.NXB", {Station("OK1ABC", "JO70AA")});
  t.run.setup.CallDatabaseInUse = true;
  return AfterEntryWith(t, {}, "OK1ABC\r", DbLocatorOf);
}

std::string SuggestedForAPortableCall(SetupValuesTest& t) {
  StandardCallDatabase(t);
  t.run.setup.CallDatabaseInUse = true;
  return AfterEntryWith(t, {}, "OK1ABC/P\r", DbLocatorOf);
}

/// The log window's first rows after typing the start of a callsign, with
/// two QSOs logged.
std::string LogWindowWhileTyping(SetupValuesTest& t) {
  return AfterEntryWith(t, {}, "DL0GTH 59 59001 JO50VI\rOK1ABC 59 59002 JO60LB\rDL0",
                        [&t](logger::BandSession&) { return LogWindowRows(t, 10, 11); });
}

/// The call database view (F5 from the QSOs over DXCCs, WWLs and matches)
/// after typing three characters.
std::string CallDatabaseViewAfterThreeCharacters(SetupValuesTest& t) {
  StandardCallDatabase(t);
  t.run.setup.CallDatabaseInUse = true;
  for (int i = 0; i < 4; ++i) t.keyboard.PressScan(platform::scan::kF5);
  t.keyboard.Type("OK1");
  // A key waiting stops the search: the operator pauses before F10.
  t.keyboard.Idle(1000);
  return AfterEntryWith(t, {}, "", [&t](logger::BandSession&) { return LogWindowRows(t, 10, 11); });
}

/// The search text a find dialog on the page shown last asks for; "" when
/// there is no such dialog.
std::string FindInput(const SetupValuesTest& t) {
  const std::string row = ShownRowWith(t, "Input >");
  return row.empty() ? "" : UpToGap(row.substr(row.find("Input >")));
}

/// F8 with "DL0GTH" on the entry line and one QSO logged: the page when the
/// next key is awaited.
std::string PageAfterFind(SetupValuesTest& t) {
  t.keyboard.Type("DL0GTH 59 59001 JO50VI\rDL0GTH");
  t.keyboard.PressScan(platform::scan::kF8);
  return AfterEntryWith(t, {.leave = false}, "", [&t](logger::BandSession&) {
    if (!FindInput(t).empty()) return "asks: " + FindInput(t);
    return "found:" + t.Shown(3, 3).substr(0, 21);
  });
}

/// Shift+F8 with "ABC" on the entry line: the text the call database search
/// offers.
std::string TextOfADatabaseFind(SetupValuesTest& t) {
  StandardCallDatabase(t);
  t.run.setup.CallDatabaseInUse = true;
  t.keyboard.Type("ABC");
  t.keyboard.PressScan(static_cast<char>(platform::scan::kShiftF1 + 7));
  return AfterEntryWith(t, {.leave = false}, "",
                        [&t](logger::BandSession&) { return FindInput(t); });
}

/// A small DXCC table with the countries whose QSOs the scoring methods 9 to
/// 11 weigh.
core::DxccDatabase ScoringDxccDatabase() {
  core::DxccDatabase db;
  for (const char* name : {"F", "G", "OK", "SM"}) {
    ++db.EntityCount;
    db.EntityNames[db.EntityCount] = name;
    db.Prefixes[db.EntityCount] = name;
    db.PrefixEntities[db.EntityCount] = static_cast<int16_t>(db.EntityCount);
  }
  db.PrefixCount = db.EntityCount;
  return db;
}

/// The points of one QSO logged with the given points method.
Scenario PointsOfAQso(int method, const std::string& keys) {
  return [method, keys](SetupValuesTest& t) {
    return AfterEntryWith(
        t,
        {.prepare =
             [method](logger::BandSession& s) {
               s.run.dxcc = ScoringDxccDatabase();
               s.defaults.QSOCalcMethod = static_cast<uint8_t>(method);
             }},
        keys, [](logger::BandSession& s) { return std::to_string(s.log.Qso(1).QsoPoints); });
  };
}

/// The time of a QSO logged at 14:12 local time, on a system clock one hour
/// ahead of UTC.
std::string TimeOfAQso(SetupValuesTest& t) {
  return AfterEntryWith(
      t, {.prepare = [&t](logger::BandSession&) { t.clock.now.utcOffsetMinutes = 60; }},
      "DL0GTH 59 59001 JO50VI\r",
      [](logger::BandSession& s) { return std::to_string(s.log.Qso(1).Time); });
}

TEST_F(SetupValuesTest, EachValueSteersWhatItIsFor) {
  RunValueCases(
      *this,
      {
          {"SetupBands=C", MultibandItem, "enabled", "disabled"},
          {"EscMenuWord=zurueck", SetUpMenuFooter, "ESC to return", "ESC to zurueck"},
          {"YesNoKeys=JN", AnswerToJ, "J is no answer", "J"},
          {"SlashKey=.", SlashTyped, "OK1ABC.P", "OK1ABC/P"},
          {"OverwriteMode=YES", TypedAtTheStart, "XABC", "XBC"},
          {"ScreenBackground=0", WorkAreaAttribute, std::to_string(7 + 16 * 1), "7"},
          {"DisplayMode=M", FieldAttribute, std::to_string(7 + 16 * 4), std::to_string(0 + 16 * 7)},
          {"LanguageCode=GER", HelpOfTheMainMenu, "MAIN MENU", "none"},
          {"StoreOnEmptyEnter=YES", StoredByOneEnter, "1", "0"},
          {"ConfirmBeforeStore=YES", StoredWhenNotConfirmed, "1", "0"},
          {"SpaceIsEnter=YES", LineAfterACallAndASpace, "DL0GTH ", ""},
          {"CommaText=57", LineAfterAComma, "59", "57"},
          {"PlainReportIsReceived=YES", WhereAPlainReportGoes, "sent 57, received ",
           "sent , received 57"},
          {"InitialKeyerSpeed=150", KeyerSpeedAtTheStart, "100", "150"},
      });
}

TEST_F(SetupValuesTest, EachValueOfTheContestStartAndTheEntrySteersWhatItIsFor) {
  RunValueCases(*this,
                {
                    {"StartBand=C", SelectedBandOfContinue, "A - 50 MHz", "C - 144 MHz"},
                    {"TestDefaultsPerBand=YES", OwnCallOfANewLog, "OK1KHL", "OK1KHL/P"},
                    {"EditTestDefaultsAtStart=YES", EditorAtANewLog, "no editor",
                     "editor: General test defaults"},
                    {"StayInBrowseAfterEdit=YES", AfterAnEditFromTheBrowse,
                     " 20240504 1412 DL0GTH\n 20240504 1412 OK1ABC\n",
                     " 20240504 14.12 DL0GTH\n 20240504 14.12 OK1ABC\n"},
                    {"AuroraUpToBand=C", ReportSentWithAnAuroraSuffix, "sent ", "sent 59A"},
                    {"MatchWhileTyping=NO", LogWindowWhileTyping, "   DL0GTH          JO50VI\n\n",
                     " 20240504 1412 DL0GTH\n 20240504 1412 OK1ABC\n"},
                    {"UtcOffsetMinutes=120", TimeOfAQso, "1312", "1212"},
                });
}

TEST_F(SetupValuesTest, EachValueOfTheCallDatabaseFindAndScoringSteersWhatItIsFor) {
  RunValueCases(
      *this, {
                 {"CallDatabaseInUse=YES", SuggestedForACall, "suggested ",
                  "suggested JO60LB      108 266"},
                 {"CallDatabaseFile=CALLS/OTHER.NXB", SuggestedFromTheFileInUse,
                  "suggested JO60LB      108 266", "suggested JO70AA       33 245"},
                 {"LookUpRawCall=YES", SuggestedForAPortableCall, "suggested ",
                  "suggested JO60LB      108 266"},
                 {"NxbMinFragment=3", CallDatabaseViewAfterThreeCharacters,
                  "   OK1AAA          JO60AA\n   OK1ABC          JO60LB\n", "\n\n"},
                 {"FindWithoutAsking=YES", PageAfterFind, "asks: Input > DL0GTH",
                  "found: 20240504 1412 DL0GTH"},
                 {"FindAnywhereInDatabase=YES", TextOfADatabaseFind, "Input > ABC", "Input > *ABC"},
                 {"Method9Factor=3", PointsOfAQso(9, "SM7ABC 59 59001 JO65AA\r"), "567", "1701"},
                 {"Method10Factor=4", PointsOfAQso(10, "G4ABC 59 59001 IO91AA\r"), "1", "4"},
                 {"Method11Factor=5", PointsOfAQso(11, "F6ABC 59 59001 JN18AA\r"), "1", "5"},
             });
}

}  // namespace
}  // namespace setup
