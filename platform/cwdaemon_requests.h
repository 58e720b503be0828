#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// cwdaemon's speed in words per minute for a speed in letters per minute:
/// LPM / 5 rounded to the nearest, kept within what cwdaemon takes (4..60).
int CwdaemonWordsPerMinute(int lettersPerMinute);

/// The UDP requests, one datagram each and in this order, that make cwdaemon
/// do what a keyer payload asks: "4" PTT on (<ESC>a1); "8" stop the message
/// and PTT off (<ESC>4, <ESC>a0); "3;speed" the speed (<ESC>2 + WPM);
/// "1;text;speed;repeat" the speed, then the text. cwdaemon cannot repeat a
/// message, so the repeat pause is not passed on. The text keeps only the
/// printable characters that cwdaemon sends as Morse: control characters
/// (which would make requests of it) and "+", "-", "~", "^" (which change its
/// speed or spacing, or ask for a reply) are left out. A payload of another
/// form, or with a speed that is not a number, gives no request.
std::vector<std::string> CwdaemonRequests(std::string_view payload);

}  // namespace platform
