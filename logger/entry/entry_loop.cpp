#include "logger/entry/entry_loop.h"

#include <cstdint>
#include <optional>

#include "core/files/data_file.h"
#include "core/geography/locator.h"
#include "core/model/band_table.h"
#include "core/model/exchange_kind.h"
#include "logger/entry/entry_hooks.h"
#include "logger/entry/entry_keys.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/modifier_layers.h"
#include "logger/entry/score_refresh.h"
#include "logger/interpret/worked_before.h"
#include "logger/views/main_screen.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

/// How long the loop sleeps between two looks at an idle keyboard, and how
/// often the clock is brought up to date while it waits.
constexpr int kPollMs = 10;
constexpr int kClockEveryMs = 100;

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

/// Waits until a key is there, keeping the clock current and entering the
/// layers while their modifier is held. False when EntryExit became non-zero
/// while waiting (a layer asked to leave).
bool WaitForKey(BandSession& s, int64_t& lastClock) {
  platform::Keyboard& keyboard = s.run.screen.keyboard;
  platform::Clock& clock = s.run.screen.clock;
  s.run.screen.Refresh();
  for (;;) {
    if (keyboard.KeyAvailable()) return true;
    if (s.EntryExit != 0) return false;
    const uint8_t held = keyboard.HeldModifiers().value_or(0);
    if (held & platform::kShiftHeld) {
      ShiftLayer(s, std::nullopt);
    } else if (held & platform::kCtrlHeld) {
      CtrlLayer(s, std::nullopt);
    } else if (held & platform::kAltHeld) {
      AltLayer(s, std::nullopt);
    } else {
      const int64_t now = clock.Milliseconds();
      if (now - lastClock >= kClockEveryMs) {
        if (s.mainScreen != nullptr) ShowClock(s, *s.mainScreen);
        lastClock = now;
      }
    }
    clock.SleepMs(kPollMs);
  }
}

/// The key as the loop takes it: letters upper case, the space bar as Enter
/// when so set up, the set-up's slash key as "/"; Esc, "+" and "-" steer the
/// message keyer on the way.
platform::KeyPair TranslateKey(BandSession& s, platform::KeyPair key) {
  if (key.ch == 0) return key;
  key.ch = text::UpperChar(key.ch);
  if (key.ch == ' ' && s.run.setup.SpaceIsEnter) key.ch = 13;
  if (key.ch == 27) {
    if (s.run.setup.KeyerKind == 2) StopParallelKeyerHook(s);
    if (s.run.setup.KeyerKind == 3) KeyerLinkHook(s, "8");
    s.run.screen.transmitting = false;
    screen::ShowTransmitIndicator(s.run.screen);
  }
  if (key.ch == '+' && s.KeyerSpeed < kMaxKeyerSpeed) {
    s.KeyerSpeed = static_cast<uint8_t>(s.KeyerSpeed + kKeyerSpeedStep);
    KeyerLinkHook(s, "3;" + text::NumberText(s.KeyerSpeed));
  }
  if (key.ch == '-' && s.KeyerSpeed > kMinKeyerSpeed) {
    s.KeyerSpeed = static_cast<uint8_t>(s.KeyerSpeed - kKeyerSpeedStep);
    KeyerLinkHook(s, "3;" + text::NumberText(s.KeyerSpeed));
  }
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
  s.entry.DataFileBehind = false;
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
  s.entry.DataFileName.clear();
  s.entry.EntryLine.clear();
  s.entry.EntryCursor = kFirstLineColumn;
  if (s.log.QsoCount == 0) {
    s.log.OwnPosition = core::WwlToPosition(s.defaults.OwnWWL);
    if (!s.defaults.OptionalExchangeType.empty()) {
      s.log.ExchangeKind =
          core::DecideExchangeKind(s.run.HomeDirectory, s.defaults.OptionalExchangeType);
      if (s.log.ExchangeKind == core::kExchangeList) {
        core::LoadExchangeList(s.run.HomeDirectory, s.defaults.OptionalExchangeType,
                               s.log.ExchangeList, s.log.ExchangeKind);
      }
    }
  } else {
    s.entry.DataFileName =
        core::ContestFileName(s.run.HomeDirectory, s.log.Band, s.log.Qso(1).Date, "DAT");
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
  InstallTabPttHook(s);
}

/// End of the loop: the limit warning, the final save, the next band.
void EndLoop(BandSession& s, bool atLimit) {
  RemoveTabPttHook(s);
  s.run.screen.transmitting = false;
  if (atLimit) {
    screen::MessageBox(s.run.screen, false, screen::kWarningScheme, "\x1b", "Warning",
                       "You have reached the internal", "limits of Mirvak", 9);
  }
  if (s.entry.Unsaved) {
    core::ContestFiles files{s.run.screen, s.run.disk, s.run.HomeDirectory,  s.log,
                             s.defaults,   s.run.dxcc, s.run.DialogCancelled};
    const int n = s.log.QsoCount - 1;
    core::EnsureBandDirectories(s.run.HomeDirectory, s.log.Band, n > 0 ? s.log.Qso(1).Date : 0);
    if (core::SaveBandLog(files, n, std::string(1, s.log.Band))) {
      s.entry.Unsaved = false;
      s.entry.DataFileBehind = false;
    }
  }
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

  int64_t lastClock = s.run.screen.clock.Milliseconds();
  while (!AtCapacityLimit(s) && s.EntryExit == 0) {
    DrawEntryLine(s);
    if (!WaitForKey(s, lastClock)) continue;
    platform::KeyPair key = TranslateKey(s, screen::ReadKeyPair(s.run.screen));
    if (HandToLayer(s, key)) continue;
    HandleEntryKey(s, key);
  }

  EndLoop(s, AtCapacityLimit(s));
  s.run.setup.CallDatabaseInUse = callDatabaseInUse;
  s.mainScreen = outerDisplay;
}

}  // namespace logger
