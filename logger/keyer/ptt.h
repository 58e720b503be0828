#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// True for the KeyerPort values that key a port: 1 serial, 2 and 4 parallel.
bool IsKeyingPort(int keyerPort);

/// Switches the transmitter's PTT: through the external keyer program's link
/// with KeyerKind 3, else on the keyer port. Transmitting follows, unless the
/// port refused to switch on. False when the port refused or there is none.
bool SetPtt(BandSession& s, bool on);

/// Key down or up on the keyer port; the side tone sounds while the key is
/// down (SidetoneOn), and every key up silences the speaker. False when the
/// port refused or there is none.
bool SetKey(BandSession& s, bool down);

}  // namespace logger
