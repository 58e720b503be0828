// The Shift layer: the occasional tools, with the entry line kept live.
#include "logger/edit/browse_edit.h"
#include "logger/entry/entry_keys.h"
#include "logger/entry/score_refresh.h"
#include "logger/find/find_qsos.h"
#include "logger/find/list_screen.h"
#include "logger/layers/layer_frame.h"
#include "logger/layers/modifier_layers.h"
#include "logger/layers/new_band.h"
#include "logger/tools/change_user.h"
#include "logger/tools/insert_qso.h"
#include "logger/tools/note.h"
#include "logger/tools/print_menu.h"
#include "logger/tools/statistics.h"
#include "logger/tools/system_menu.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

// The legend is rebuilt from the current state. Print needs a printer port, Ins Q needs QSOUsed 0
// and QsoCount above 1, Find needs the call database, and Band needs multiband mode.
KeyLegend ShiftLegend(const BandSession& s) {
  KeyLegend legend;
  legend.Names = {"Note ", "Stati", "User ", "Show ", "Print",
                  "Edit ", "Ins Q", "Find ", "Syste", "Band"};
  legend.Enabled.fill(true);
  legend.Enabled[4] = s.run.setup.PrinterPort != 0;
  legend.Enabled[6] = s.defaults.QSOUsed == 0 && s.log.QsoCount > 1;
  legend.Enabled[7] = s.run.setup.CallDatabaseInUse;
  legend.Enabled[9] = s.run.MultibandMode;
  return legend;
}

/// The characters that go on into the entry line while Shift is held.
bool IsLineKey(char c) {
  // The range '.' through '9' covers '.', '/' and the digits. Lowercase never reaches this check,
  // because the caller uppercases first.
  return c == ' ' || c == '/' || (c >= '.' && c <= '9') || (c >= 'A' && c <= 'Z');
}

void HandleShiftKey(BandSession& s, platform::KeyPair key) {
  // Character keys extend the entry line while Shift is held, with slashKey read as '/'. Any other
  // character is dropped.
  if (key.ch != 0) {
    char c = text::UpperChar(key.ch);
    if (c == s.run.screen.slashKey) c = '/';
    if (IsLineKey(c)) {
      // The line is redrawn here because the layer loop does not draw it.
      HandleEntryKey(s, {key.scan, c});
      DrawEntryLine(s);
    }
    return;
  }
  // The legend is computed again for each key, so state changed by an earlier key in the same
  // layer counts.
  const KeyLegend legend = ShiftLegend(s);
  const int f = FunctionKeyIndex(key, platform::scan::kShiftF1);
  // Keys shown dimmed do nothing at all.
  if (f < 0 || !legend.Enabled[static_cast<size_t>(f)]) return;
  switch (f) {
    case 0:
      Note(s);
      break;
    case 1:
      ShowStatistics(s, ' ');
      break;
    case 2:
      ChangeUser(s);
      break;
    case 3:
      ShowLogByCall(s);
      break;
    case 4:
      PrintMenu(s);
      break;
    case 5:
      BrowseEditQso(s);
      break;
    case 6:
      // The score is refreshed only when InsertQso returns true.
      if (InsertQso(s)) RefreshScore(s, true);
      break;
    case 7:
      FindQsos(s, true, s.entry.EntryLine);
      break;
    case 8:
      SystemMenu(s);
      break;
    default:
      // Index 9 is reached only in multiband mode, because Enabled[9] follows MultibandMode.
      NewBand(s);
      break;
  }
}

}  // namespace

void ShiftLayer(BandSession& s, std::optional<platform::KeyPair> firstKey) {
  RunLayer(s, platform::kShiftHeld, ShiftLegend(s), firstKey, HandleShiftKey);
}

}  // namespace logger
