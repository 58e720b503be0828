// The Ctrl layer: the stored messages and, in a multiband contest, the
// bands by their letters.
#include <string>

#include "logger/entry/entry_keys.h"
#include "logger/entry/process_entry.h"
#include "logger/layers/layer_frame.h"
#include "logger/layers/modifier_layers.h"

namespace logger {
namespace {

KeyLegend CtrlLegend(const BandSession& s) {
  const SetupValues& setup = s.run.setup;
  KeyLegend legend;
  for (size_t i = 0; i < legend.Names.size(); ++i) legend.Names[i] = setup.MessageNames[i];
  const bool port = setup.KeyerPort != 0 && setup.KeyerPort != 3;
  for (size_t i = 0; i < legend.Enabled.size(); ++i) {
    legend.Enabled[i] = port && (i >= 4 || setup.KeyerKind != 0);
  }
  return legend;
}

/// The letter of Ctrl+letter (a control character, or the letter itself
/// where the modifier is reported apart); 0 for any other key.
char CtrlLetter(platform::KeyPair key) {
  const int ch = static_cast<uint8_t>(key.ch);
  if (ch >= 1 && ch <= 26) return static_cast<char>('A' + ch - 1);
  if (ch >= 'A' && ch <= 'Z') return static_cast<char>(ch);
  if (ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
  return 0;
}

void HandleCtrlKey(BandSession& s, platform::KeyPair key) {
  const int f = FunctionKeyIndex(key, platform::scan::kCtrlF1);
  if (f >= 0) {
    if (!CtrlLegend(s).Enabled[static_cast<size_t>(f)]) return;
    const char code = static_cast<char>(platform::scan::kCtrlF1 + f);
    s.entry.LastMessageKey = code;
    SendMessage(s, IsBlankEntry(s) ? s.log.QsoCount - 1 : s.log.QsoCount, code);
    return;
  }
  const char letter = CtrlLetter(key);
  if (letter == 0 || !s.run.MultibandMode || letter > 'P') return;
  s.EntryExit = 0;
  if (letter != s.log.Band && s.run.setup.SetupBands.find(letter) != std::string::npos) {
    s.entry.NextBand = letter;
    s.EntryExit = 1;
  }
}

}  // namespace

void CtrlLayer(BandSession& s, std::optional<platform::KeyPair> firstKey) {
  RunLayer(s, platform::kCtrlHeld, CtrlLegend(s), firstKey, HandleCtrlKey);
}

}  // namespace logger
