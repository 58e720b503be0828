/*
 * Turns keyer payloads into the byte strings of cwdaemon requests. CwdaemonRequests matches the
 * payload's form, reads the speed with ReadNumber, turns it into an escape-2 request through
 * SpeedRequest, and filters message text through MorseText.
 */
#include "platform/cwdaemon_requests.h"

#include <charconv>

namespace platform {

namespace {

constexpr char kEsc = 27;

// Succeeds only when every character is part of the number; empty text, trailing characters or a
// value that overflows int give false.
bool ReadNumber(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::string SpeedRequest(int lettersPerMinute) {
  return std::string(1, kEsc) + "2" + std::to_string(CwdaemonWordsPerMinute(lettersPerMinute));
}

std::string MorseText(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Bytes above '~' fail this test whether char is signed or not, so they are dropped along with
    // control characters.
    const bool printable = c >= ' ' && c <= '~';
    if (printable && c != '+' && c != '-' && c != '~' && c != '^') out += c;
  }
  return out;
}

}  // namespace

int CwdaemonWordsPerMinute(int lettersPerMinute) {
  // Adding 5 before dividing rounds LPM/5 to the nearest: 127 LPM gives 259 / 10 = 25, and 128 LPM
  // gives 261 / 10 = 26; 10 LPM gives 2, which is raised to 4.
  const int wpm = (lettersPerMinute * 2 + 5) / 10;  // halves up; speeds are positive
  return wpm < 4 ? 4 : wpm > 60 ? 60 : wpm;
}

std::vector<std::string> CwdaemonRequests(std::string_view payload) {
  if (payload == "4") return {std::string(1, kEsc) + "a1"};
  if (payload == "8") return {std::string(1, kEsc) + "4", std::string(1, kEsc) + "a0"};
  int speed = 0;
  if (payload.starts_with("3;")) {
    if (!ReadNumber(payload.substr(2), speed)) return {};
    return {SpeedRequest(speed)};
  }
  if (payload.starts_with("1;")) {
    // The text may hold ";" itself: the speed and the repeat are the last two fields.
    const std::string_view rest = payload.substr(2);
    // For "1;CQ TEST;125;0", rest is "CQ TEST;125;0": repeatAt is 11 and speedAt is 7, so the
    // speed is "125" and the text is "CQ TEST"; the repeat field is never read.
    const size_t repeatAt = rest.rfind(';');
    // A ';' at position 0 is refused here because the next search starts at repeatAt - 1.
    if (repeatAt == std::string_view::npos || repeatAt == 0) return {};
    const size_t speedAt = rest.rfind(';', repeatAt - 1);
    if (speedAt == std::string_view::npos) return {};
    if (!ReadNumber(rest.substr(speedAt + 1, repeatAt - speedAt - 1), speed)) return {};
    std::vector<std::string> requests{SpeedRequest(speed)};
    std::string text = MorseText(rest.substr(0, speedAt));
    // When the text filters down to nothing, only the speed request is sent.
    if (!text.empty()) requests.push_back(text);
    return requests;
  }
  return {};
}

}  // namespace platform
