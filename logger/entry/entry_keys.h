#pragma once
#include "logger/entry/band_session.h"
#include "platform/keyboard.h"

namespace logger {

/// The input line at (20, 22) in the input colours, 40 wide, with ">" in
/// front; the cursor kept within the line and placed.
void DrawEntryLine(BandSession& s);

/// Handles one key read by the loop (letters already upper case). Keys
/// that the loop does not take are ignored.
void HandleEntryKey(BandSession& s, platform::KeyPair key);

/// Sends stored message Ctrl+F1..Ctrl+F10 (key is the scan code); qsoNumber
/// feeds the serial number of a CW message.
void SendMessage(BandSession& s, int qsoNumber, char key);

}  // namespace logger
