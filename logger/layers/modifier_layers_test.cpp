#include "logger/layers/modifier_layers.h"

#include <gtest/gtest.h>

#include <string>

#include "logger/entry/entry_colours.h"
#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/views/key_legend.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using platform::KeyPair;
using screen::testing::PageRows;
using testing::EntryWorld;

/// Where a layer's keys come from: a terminal that reports modifier presses
/// and releases and sends the modified key (kitty), one that reports them and
/// sends the plain key (the Linux console), and one that only sends modified
/// keys as single sequences (xterm, tmux, ssh).
enum class Source { kHeldModifiedKey, kHeldPlainKey, kSequence };

std::string SourceName(const ::testing::TestParamInfo<Source>& info) {
  switch (info.param) {
    case Source::kHeldModifiedKey:
      return "Kitty";
    case Source::kHeldPlainKey:
      return "Console";
    case Source::kSequence:
      return "Sequence";
  }
  return "";
}

/// Puts a locator from the call database on the entry screen as the band starts.
struct DatabaseLocatorSetup : testing::RecordingSetup {
  void PrepareBand(char band) override {
    RecordingSetup::PrepareBand(band);
    if (session != nullptr) session->entry.DbWwl1 = locator;
  }
  BandSession* session = nullptr;
  std::string locator;
};

struct LayerTest : ::testing::TestWithParam<Source> {
  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  BandSession& s = w.session;
  screen::testing::ShotTerminal terminal;

  LayerTest() {
    w.scr.terminal = &terminal;
    if (GetParam() == Source::kSequence) {
      w.keyboard.SetHeld(std::nullopt);
    } else {
      w.keyboard.SetHeld(0);
    }
  }

  bool Held() const { return GetParam() != Source::kSequence; }

  /// One key of a layer as the source sends it: with a held-modifier source
  /// the modifier is pressed, the key typed a moment later, and the modifier
  /// released.
  /// The keys of `answers` follow at once, for the dialog the key opens.
  void LayerKey(uint8_t modifier, KeyPair modified, KeyPair plain,
                const std::string& answers = "") {
    if (!Held()) {
      w.keyboard.Press(modified, modifier);
      w.keyboard.Type(answers);
      w.keyboard.Idle(100);  // the legend stands while the operator looks
      return;
    }
    w.keyboard.Hold(modifier);
    w.keyboard.Idle(50);
    w.keyboard.Press(GetParam() == Source::kHeldModifiedKey ? modified : plain, modifier);
    w.keyboard.Type(answers);
    w.keyboard.Idle(50);
    w.keyboard.Hold(0);
  }
  void ShiftF(int n) {
    LayerKey(platform::kShiftHeld, {static_cast<char>(scan::kShiftF1 + n - 1), 0},
             {static_cast<char>(scan::kF1 + n - 1), 0});
  }
  void CtrlLetter(char letter) {
    const KeyPair key{' ', static_cast<char>(letter - 'A' + 1)};
    LayerKey(platform::kCtrlHeld, key, key);
  }
  void AltLetter(char scanCode, char letter) {
    LayerKey(platform::kAltHeld, {scanCode, 0}, {' ', letter});
  }

  /// The bottom row of the last page shown with the layer's legend on it.
  const platform::PageCells* LegendShot(const std::string& name) const {
    for (auto it = terminal.shots.rbegin(); it != terminal.shots.rend(); ++it) {
      if (PageRows(*it, 25, 25).find(name) != std::string::npos) return &*it;
    }
    return nullptr;
  }
  /// Whether key n's name is drawn in the dimmed colours on a page.
  bool Dimmed(const platform::PageCells& page, int n) const {
    const uint8_t attr =
        page[static_cast<size_t>(24 * 80 + LegendNameColumn(n))].attr;  // the name's first letter
    return attr == EntryScreenColours(w.scr.colours).DimmedLegend.Attr();
  }
};

INSTANTIATE_TEST_SUITE_P(Sources, LayerTest,
                         ::testing::Values(Source::kHeldModifiedKey, Source::kHeldPlainKey,
                                           Source::kSequence),
                         SourceName);

TEST_P(LayerTest, ShiftedLettersContinueTheEntryLine) {
  w.keyboard.Type("DL0");
  if (Held()) w.keyboard.Hold(platform::kShiftHeld);
  for (const char c : std::string("GTH")) w.keyboard.PressChar(c, platform::kShiftHeld);
  if (Held()) w.keyboard.Hold(0);
  w.keyboard.Type(" 5");
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.entry.EntryLine, "DL0GTH 5");
}

TEST_P(LayerTest, ShiftF10DoesNothingInASingleBandContestAndIsDimmed) {
  ShiftF(10);
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.entry.NextBand, ' ');
  EXPECT_EQ(s.EntryExit, 3);  // left with F10, not by a band change
  const platform::PageCells* page = LegendShot("-Note ");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(PageRows(*page, 25, 25),
            "F1-Note  2-Stati 3-User  4-Show  5-Print 6-Edit  7-Ins Q 8-Find  9-Syste 10-Band\n");
  EXPECT_TRUE(Dimmed(*page, 10));
  EXPECT_FALSE(Dimmed(*page, 1));
  // The entry legend is back once the layer is left.
  EXPECT_NE(w.scr.RowText(25).find("-Help"), std::string::npos);
}

TEST_P(LayerTest, InsertIsDisabledWhileSerialsAreExchanged) {
  ASSERT_EQ(s.defaults.QSOUsed, 1);
  w.Line("DL0GTH 59 59001 JO50VI");
  ShiftF(7);
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(s.log.QsoCount, 2);
  const platform::PageCells* page = LegendShot("-Ins Q");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Dimmed(*page, 7));
  EXPECT_FALSE(Dimmed(*page, 6));
}

TEST_P(LayerTest, CtrlWithABandLetterChangesBandInAMultibandContest) {
  s.run.MultibandMode = true;
  s.run.setup.SetupBands = "BCE";
  CtrlLetter('C');  // the band being logged: nothing
  CtrlLetter('D');  // not set up: nothing
  CtrlLetter('B');
  RunEntryLoop(s);
  EXPECT_EQ(s.EntryExit, 1);
  EXPECT_EQ(s.entry.NextBand, 'B');
}

TEST_P(LayerTest, CtrlLettersDoNothingInASingleBandContest) {
  s.run.setup.SetupBands = "BC";
  CtrlLetter('B');
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.EntryExit, 3);
  EXPECT_EQ(s.entry.NextBand, ' ');
}

TEST_P(LayerTest, AltXTakesTheDatabaseLocatorWhenThereIsOne) {
  DatabaseLocatorSetup setup;
  setup.session = &s;
  s.run.setupComponent = &setup;
  AltLetter(45, 'x');  // nothing to take
  w.Leave();
  RunEntryLoop(s);
  EXPECT_TRUE(s.log.Qso(s.log.QsoCount).Wwl.empty());

  setup.locator = "JO50VI";
  AltLetter(45, 'x');
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.log.Qso(s.log.QsoCount).Wwl, "JO50VI");
  EXPECT_TRUE(s.entry.DbWwl1.empty());
}

TEST_P(LayerTest, AltCAndAltVGiveBackThePreviousCallAndLocator) {
  w.Line("DL0GTH JO50VI");
  w.Line("SP6KBL JO81DF");
  AltLetter(46, 'c');
  AltLetter(47, 'v');
  w.Leave();
  RunEntryLoop(s);
  const core::QsoRecord& q = s.log.Qso(s.log.QsoCount);
  EXPECT_EQ(q.Callsign, "DL0GTH");
  EXPECT_EQ(q.Wwl, "JO50VI");
}

TEST_P(LayerTest, AltF7DeletesAQsoAndTheFileAndScoreFollow) {
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 599 599012 JO81DF");
  // QSO 1, then Yes.
  LayerKey(platform::kAltHeld, {static_cast<char>(scan::kAltF1 + 6), 0}, {scan::kF7, 0}, "1\rY");
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.log.Qso(1).Callsign, "ERROR");
  EXPECT_EQ(s.log.Qso(1).Status(), 'E');
  EXPECT_EQ(s.log.Qso(2).Callsign, "SP6KBL");
  const std::vector<std::string> qsos = testing::QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 2u);
  EXPECT_EQ(qsos[0].substr(14, 6), "ERROR;");
  // The score header: two QSOs, and only the second scores.
  EXPECT_EQ(w.scr.RowText(4).substr(0, 22), "\xBA      2         177  ");
}

TEST(NewBandTest, TheWindowListsTheBandsAndALetterChangesBand) {
  EntryWorld w("NewBand");
  screen::testing::ShotTerminal terminal;
  w.scr.terminal = &terminal;
  w.run.MultibandMode = true;
  w.run.setup.SetupBands = "CEG";
  w.keyboard.PressScan(scan::kShiftF1 + 9);
  w.keyboard.Type("XC");  // not set up; the band being logged
  w.keyboard.PressScan(scan::kShiftF1 + 9);
  w.keyboard.Type("e");
  RunEntryLoop(w.session);
  EXPECT_EQ(w.session.EntryExit, 1);
  EXPECT_EQ(w.session.entry.NextBand, 'E');
  // The window, columns 59..76 of rows 17..23.
  std::string window;
  for (const platform::PageCells& page : terminal.shots) {
    if (PageRows(page, 17, 17).find("New band") == std::string::npos) continue;
    window.clear();
    for (int y = 17; y <= 23; ++y) {
      for (int x = 59; x <= 76; ++x) window += static_cast<char>(page[(y - 1) * 80 + x - 1].ch);
      window += '\n';
    }
  }
  EXPECT_EQ(window,
            "\xC9\xCD\xCD New band \xCD\xCD\xCD\xCD\xBB\n"
            "\xBA                \xBA\n"
            "\xBA   C: 144 MHz   \xBA\n"
            "\xBA   E: 432 MHz   \xBA\n"
            "\xBA   G: 1,3 GHz   \xBA\n"
            "\xBA                \xBA\n"
            "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\n");
}

}  // namespace
}  // namespace logger
