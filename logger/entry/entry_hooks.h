#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

// Where the entry loop hands over to the keyer: the CW keyer with its port
// and link, and the Tab key's PTT.

/// Ctrl+F5..Ctrl+F10: key stored CW message `key` for QSO qsoNumber at
/// KeyerSpeed (a speed prefix in the message may change KeyerSpeed).
void SendCwMessageHook(BandSession& s, char key, int qsoNumber);
/// Hands a payload to the external keyer program's link ("3;" + speed,
/// "8" for PTT off).
void KeyerLinkHook(BandSession& s, const std::string& payload);
/// Esc with a keyer on the parallel port: stops the message it is sending.
void StopParallelKeyerHook(BandSession& s);
/// The Tab key's PTT switch, taken away while a message is keyed.
void InstallTabPttHook(BandSession& s);
void RemoveTabPttHook(BandSession& s);

}  // namespace logger
