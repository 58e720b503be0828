#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// The Tab key's PTT switch, when it is set up (TabPtt, KeyerPort above 0):
/// installing it switches PTT off; removing it switches PTT off and clears
/// the TX mark. The entry loop removes it around every message it keys.
void InstallTabPtt(BandSession& s);
void RemoveTabPtt(BandSession& s);

/// Tab pressed: PTT on with the TX mark, or off again; a beep when the port
/// refuses. Nothing happens while the switch is not installed.
void TabPttKey(BandSession& s);

}  // namespace logger
