// Values of the set-up (the screen's and the entry loop's), read from MIRVAK.INI at the
// start, run through the smallest scenario that shows it steering the
// program: once without the file (the default) and once with the key line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/model/rst.h"
#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/start/main_menu.h"
#include "screen/fields.h"
#include "screen/help_display.h"
#include "screen/message_box.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"
#include "setup/setup_values_fixture.h"

namespace setup {
namespace {

using platform::fake::KeysExhausted;
using testing::AfterEntry;
using testing::CellIndex;
using testing::EntryLine;
using testing::Logged;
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

}  // namespace
}  // namespace setup
