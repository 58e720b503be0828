/*
 * Wires the Tab key to PTT when TabPtt and a KeyerPort are set; TabPttInstalled gates TabPttKey,
 * so install and remove bracket the key's effect.
 */
#include "logger/keyer/tab_ptt.h"

#include "logger/keyer/ptt.h"
#include "screen/keys.h"
#include "screen/window.h"

namespace logger {
namespace {

bool TabPttSetUp(const SetupValues& setup) { return setup.KeyerPort > 0 && setup.TabPtt; }

}  // namespace

void InstallTabPtt(BandSession& s) {
  if (!TabPttSetUp(s.run.setup)) return;
  s.TabPttInstalled = true;
  SetPtt(s, false);
}

void RemoveTabPtt(BandSession& s) {
  if (!TabPttSetUp(s.run.setup)) return;
  s.TabPttInstalled = false;
  SetPtt(s, false);
  s.run.screen.transmitting = false;
  screen::ShowTransmitIndicator(s.run.screen);
}

void TabPttKey(BandSession& s) {
  if (!s.TabPttInstalled) return;
  // The toggle goes by the shown TX mark, not keyerPtt: a mark that is on switches PTT off.
  if (!SetPtt(s, !s.run.screen.transmitting)) {
    s.run.screen.transmitting = false;  // no port took it: nothing is keyed
    screen::Beep(s.run.screen);
  }
  screen::ShowTransmitIndicator(s.run.screen);
}

}  // namespace logger
