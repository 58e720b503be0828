#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Ctrl+F5 .. Ctrl+F10: keys stored message 5 .. 10 with the data of the QSO
/// in qsoSlot at KeyerSpeed, in the "CW message" window ("+" and "-" change
/// the speed, Esc stops, a repeat pause sends it again up to 26 times); with
/// the external keyer program (KeyerKind 3) the text goes to its link
/// instead. A speed prefix in the message changes KeyerSpeed. Nothing
/// happens without a keying port or a message.
void SendCwMessage(BandSession& s, char key, int qsoSlot);

}  // namespace logger
