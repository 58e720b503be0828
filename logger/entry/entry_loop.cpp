#include "logger/entry/entry_loop.h"

#include <cstdint>
#include <optional>

#include "core/files/data_file_writer.h"
#include "core/geography/locator.h"
#include "core/model/band_table.h"
#include "core/model/exchange_kind.h"
#include "logger/entry/entry_keys.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/log_saving.h"
#include "logger/entry/score_refresh.h"
#include "logger/entry/unsaved_exit.h"
#include "logger/interpret/worked_before.h"
#include "logger/keyer/keyer_link.h"
#include "logger/keyer/parallel_keyer.h"
#include "logger/keyer/ptt.h"
#include "logger/keyer/tab_ptt.h"
#include "logger/layers/modifier_layers.h"
#include "logger/views/main_screen.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

/// Report suffix letters, and whether they count, on the band being logged.
void SetReportSuffixes(BandSession& s) {
  const char band = s.log.Band;
  if (band >= 'A' && band <= 'F') {
    s.entry.ReportSuffixes = "A";
    s.entry.SuffixesAllowed = band <= s.run.setup.AuroraUpToBand;
  } else {
    s.entry.ReportSuffixes = "SM";
    s.entry.SuffixesAllowed = true;
  }
}

/// The next moment at which something on the idle screen must change, on
/// the steady clock: the clock's next minute. (Blinking cells need nothing:
/// the terminal blinks them itself.)
int64_t NextScreenChange(platform::Clock& clock) {
  return clock.Milliseconds() + MsUntilClockChanges(clock.Now());
}

/// Waits until a key is there, keeping the clock current and entering the
/// layers while their modifier is held. Between two looks it sleeps until a
/// key comes, the held modifiers change, or the screen must change. False
/// when EntryExit became non-zero while waiting (a layer asked to leave).
bool WaitForKey(BandSession& s) {
  platform::Keyboard& keyboard = s.run.screen.keyboard;
  s.run.screen.Refresh();
  for (;;) {
    if (keyboard.KeyAvailable()) return true;
    if (s.EntryExit != 0) return false;
    const std::optional<uint8_t> known = keyboard.HeldModifiers();
    const uint8_t held = known.value_or(0);
    // A layer returns once its modifier is released: look again at once.
    if (held & platform::kShiftHeld) {
      ShiftLayer(s, std::nullopt);
      continue;
    }
    if (held & platform::kCtrlHeld) {
      CtrlLayer(s, std::nullopt);
      continue;
    }
    if (held & platform::kAltHeld) {
      AltLayer(s, std::nullopt);
      continue;
    }
    if (s.mainScreen != nullptr) {
      ShowClock(s.run.screen, s.run.setup.UtcOffsetMinutes, s.mainScreen->Clock);
    }
    keyboard.WaitForKey(
        {.deadlineMs = NextScreenChange(s.run.screen.clock), .modifiersSeen = known});
  }
}

/// The key as the loop takes it: letters upper case, the space bar as Enter
/// when so set up, the set-up's slash key as "/"; Esc, "+" and "-" steer the
/// message keyer on the way, and Tab switches PTT where it is set up to.
platform::KeyPair TranslateKey(BandSession& s, platform::KeyPair key) {
  if (key.ch == 0) return key;
  key.ch = text::UpperChar(key.ch);
  if (key.ch == ' ' && s.run.setup.SpaceIsEnter) key.ch = 13;
  if (key.ch == 27) {
    if (s.run.setup.KeyerKind == 2) StopParallelKeyer(s);
    if (s.run.setup.KeyerKind == 3) {
      SendKeyerLinkPayload(s, "8");
    } else if (s.run.screen.transmitting) {
      SetPtt(s, false);  // PTT that Tab switched on goes off with its mark
    }
    s.run.screen.transmitting = false;
    screen::ShowTransmitIndicator(s.run.screen);
  }
  if (key.ch == '+' && s.KeyerSpeed < kMaxKeyerSpeed) {
    s.KeyerSpeed = static_cast<uint8_t>(s.KeyerSpeed + kKeyerSpeedStep);
    SendKeyerLinkPayload(s, "3;" + text::NumberText(s.KeyerSpeed));
  }
  if (key.ch == '-' && s.KeyerSpeed > kMinKeyerSpeed) {
    s.KeyerSpeed = static_cast<uint8_t>(s.KeyerSpeed - kKeyerSpeedStep);
    SendKeyerLinkPayload(s, "3;" + text::NumberText(s.KeyerSpeed));
  }
  if (key.ch == 9) TabPttKey(s);
  if (key.ch == s.run.screen.slashKey) key.ch = '/';
  return key;
}

/// A key that carries a modifier belongs to that modifier's layer: terminals
/// that cannot tell held modifiers send it this way.
bool HandToLayer(BandSession& s, platform::KeyPair key) {
  namespace scan = platform::scan;
  const uint8_t modifiers = s.run.screen.keyboard.LastKeyModifiers();
  if (key.ch == 0) {
    const int code = static_cast<uint8_t>(key.scan);
    if (code >= scan::kShiftF1 && code < scan::kShiftF1 + 10) {
      ShiftLayer(s, key);
      return true;
    }
    if (code >= scan::kCtrlF1 && code < scan::kCtrlF1 + 10) {
      CtrlLayer(s, key);
      return true;
    }
    // Alt+F1..F10, Alt+digits and "-" "=", Alt+letters.
    if ((code >= scan::kAltF1 && code < scan::kAltF1 + 10) ||
        (code >= scan::kAlt1 && code <= scan::kAlt1 + 11) || (code >= 16 && code <= 50)) {
      AltLayer(s, key);
      return true;
    }
    return false;
  }
  const int ch = static_cast<uint8_t>(key.ch);
  if (ch >= 1 && ch <= 26 && (modifiers & platform::kCtrlHeld)) {
    CtrlLayer(s, key);
    return true;
  }
  return false;
}

/// Start of the loop: everything the band needs before the first key.
void StartLoop(BandSession& s) {
  if (s.run.setupComponent != nullptr) s.run.setupComponent->EntrySwitch(1);
  s.entry.ModeRequest = 255;
  s.EntryExit = 0;
  s.entry.Unsaved = false;
  // A loaded file whose last line was cut short is mended by the first save.
  s.entry.DataFileBehind = s.log.LastLineCut;
  s.KeyerSpeed = static_cast<uint8_t>(s.run.setup.InitialKeyerSpeed);
  if (s.KeyerSpeed < kMinKeyerSpeed || s.KeyerSpeed > kMaxKeyerSpeed) s.KeyerSpeed = 100;
  s.entry.LastMessageKey = ' ';
  SetReportSuffixes(s);

  if (s.run.setup.CallDatabaseInUse && s.run.setupComponent != nullptr) {
    std::string fileName = s.run.setup.CallDatabaseFile;
    s.run.setupComponent->OpenCallDatabase(fileName);
  }

  s.entry.LogView = LogViewKind::kLastQsos;
  s.OdxKm = 0;
  s.OdxQso = 1;
  // A log the start loaded keeps saving to the file it came from.
  if (!s.entry.DataFileOwned) s.entry.DataFileName.clear();
  s.entry.EntryLine.clear();
  s.entry.EntryCursor = kFirstLineColumn;
  if (s.log.QsoCount == 0) {
    s.log.OwnPosition = core::WwlToPosition(s.defaults.OwnWWL);
    if (!s.defaults.OptionalExchangeType.empty()) {
      s.log.ExchangeKind = core::DecideExchangeKind(s.run.disk, s.run.HomeDirectory,
                                                    s.defaults.OptionalExchangeType);
      if (s.log.ExchangeKind == core::kExchangeList) {
        core::LoadExchangeList(s.run.disk, s.run.HomeDirectory, s.defaults.OptionalExchangeType,
                               s.log.ExchangeList, s.log.ExchangeKind);
      }
    }
  } else {
    if (s.entry.DataFileName.empty()) {
      // A log loaded without its file's name came from its standard file.
      s.entry.DataFileName =
          core::ContestFileName(s.run.HomeDirectory, s.log.Band, s.log.Qso(1).Date, "DAT");
      s.entry.DataFileOwned = true;
    }
    const core::LongestQsoResult odx = core::LongestQso(s.log, s.defaults);
    s.OdxKm = static_cast<uint16_t>(odx.km);
    s.OdxQso = static_cast<uint16_t>(odx.slot);
  }
  // The worked-before searches need the logged QSOs in raw-callsign order.
  BuildCallOrder(s, s.log.QsoCount);

  DrawMainScreen(s, *s.mainScreen);

  s.log.QsoCount = static_cast<uint16_t>(s.log.QsoCount + 1);
  ClearEntry(s);
  s.entry.ScoreTrends = {};
  RefreshScore(s, true);
  if (s.run.setupComponent != nullptr) s.run.setupComponent->PrepareBand(s.log.Band);
  InstallTabPtt(s);
}

/// The loop has ended: the limit warning and the final save. False when
/// the save failed and the operator chose to stay on the band.
bool LeaveLoop(BandSession& s, bool atLimit) {
  RemoveTabPtt(s);
  s.run.screen.transmitting = false;
  if (atLimit) {
    screen::MessageBox(s.run.screen, false, screen::kWarningScheme, "\x1b", "Warning",
                       "You have reached the internal", "limits of Mirvak", 9);
  }
  if (!s.entry.Unsaved && !s.entry.DataFileBehind) return true;
  if (SaveWholeLog(s) || MayLeaveUnsavedLog(s, !atLimit)) return true;
  s.EntryExit = 0;
  InstallTabPtt(s);
  return false;
}

/// After the loop: the next band, the call database closed.
void EndLoop(BandSession& s) {
  if (s.run.MultibandMode && core::IsBandLetter(s.entry.NextBand)) s.log.Band = s.entry.NextBand;
  if (s.run.setup.CallDatabaseInUse) s.callDatabase.Close();
}

}  // namespace

bool AtCapacityLimit(const BandSession& s) {
  return s.log.QsoCount >= kQsoCountLimit || s.log.SquareCount >= core::kMaxSquares ||
         s.log.DxccCount >= core::kMaxDxccs;
}

void RunEntryLoop(BandSession& s) {
  MainScreenState display;
  MainScreenState* outerDisplay = s.mainScreen;
  s.mainScreen = &display;
  const bool callDatabaseInUse = s.run.setup.CallDatabaseInUse;

  StartLoop(s);

  do {
    while (!AtCapacityLimit(s) && s.EntryExit == 0) {
      DrawEntryLine(s);
      if (!WaitForKey(s)) continue;
      platform::KeyPair key = TranslateKey(s, screen::ReadKeyPair(s.run.screen));
      if (HandToLayer(s, key)) continue;
      HandleEntryKey(s, key);
    }
  } while (!LeaveLoop(s, AtCapacityLimit(s)));

  EndLoop(s);
  s.run.setup.CallDatabaseInUse = callDatabaseInUse;
  s.mainScreen = outerDisplay;
}

}  // namespace logger
