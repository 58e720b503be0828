#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Switches the transmitter (PTT) on the keyer port and sets the transmit mark's state.
void SetPtt(BandSession& s, bool on);

/// Key down or up on the keyer port, with the side tone while down.
void SetKey(BandSession& s, bool down);

}  // namespace logger
