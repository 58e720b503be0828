/*
 * Turns the rotator through its daemon. BearingCommand builds the set command, and SendBearing
 * sends it expecting one reply line. A warning box appears for a missing address, no answer, or a
 * reply that does not start with "RPRT 0".
 */
#include "logger/tools/send_bearing.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "screen/message_box.h"

namespace logger {
namespace {

void RotatorMessage(screen::Screen& scr, std::string_view line1, std::string_view line2) {
  screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Rotator", line1, line2, 0);
}

}  // namespace

std::string BearingCommand(double bearing) {
  // Example: -90 rounds to -90, % 360 keeps -90, and adding 360 gives 270; 359.6 rounds to 360 and
  // becomes 0.
  long azimuth = std::lround(bearing) % 360;
  if (azimuth < 0) azimuth += 360;
  char text[32];
  std::snprintf(text, sizeof text, "P %ld 0", azimuth);
  return text;
}

void SendBearing(BandSession& s, int, int, double bearing) {
  RunContext& run = s.run;
  if (run.setup.RotatorAddress.empty() || run.rotator == nullptr) {
    RotatorMessage(run.screen, "No rotator set up", "RotatorAddress in MIRVAK.INI");
    return;
  }
  // rotctld answers a set command with one line, "RPRT 0" when it took it.
  const platform::RotatorReply reply = run.rotator->Exchange(
      run.setup.RotatorAddress, BearingCommand(bearing), 1, kRotatorTimeoutMs);
  if (!reply.ok) {
    RotatorMessage(run.screen, "Rotator not answering", run.setup.RotatorAddress.substr(0, 30));
  } else if (reply.text.rfind("RPRT 0", 0) != 0) {
    // Only the first line of the reply is shown, cut to 30 characters.
    const std::string first = reply.text.substr(0, reply.text.find_first_of("\r\n"));
    RotatorMessage(run.screen, "Rotator refused the turn", first.substr(0, 30));
  }
}

}  // namespace logger
