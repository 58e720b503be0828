#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// How long the rotator daemon has to take a command, connecting included:
/// the operator sees the message within a second.
inline constexpr int kRotatorTimeoutMs = 900;

/// The command that turns the rotator to bearing (degrees, any value: it is
/// brought into 0..359) at elevation 0: "P <azimuth> 0".
std::string BearingCommand(double bearing);

/// Alt+A, Alt+B, Alt+1..Alt+=: turns the antenna to bearing through the
/// rotator daemon at RotatorAddress. mode 1 is the only kind of turn there
/// is; direction tells which key group asked (0: Alt+A and Alt+1..Alt+5,
/// 1: Alt+B and Alt+6..Alt+=) and turns the one rotator all the same. A
/// missing address, or a daemon that does not take the command within
/// kRotatorTimeoutMs, gives a short message; success shows nothing.
void SendBearing(BandSession& s, int mode, int direction, double bearing);

}  // namespace logger
