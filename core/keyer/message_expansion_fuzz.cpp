// The CW message expansion on any text: messages come from MIRVAK.INI,
// typed by hand.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/keyer/message_expansion.h"
#include "core/keyer/morse.h"

// Feeds each input to ExpandMessage twice, without and then with skipIfMissing. It traps when a
// result breaks the header's bounds: text over 68 characters, a speed outside 20..200, or a repeat
// outside 0..9.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view message(reinterpret_cast<const char*>(data), size);
  core::QsoRecord qso;
  qso.Callsign = "OK1ABC";
  qso.RstSent = 599;
  qso.Wwl = "JN79";
  core::TestDefaults defaults;
  defaults.QSOUsed = 1;
  defaults.OptionalExchangeType = "DOK";
  for (bool skip : {false, true}) {
    int speed = 100;
    // Starting at -1 lets the trap catch a call that never sets repeatSeconds.
    int repeat = -1;
    const std::string text = core::ExpandMessage(
        message, {.qso = qso, .qsoSlot = 2000, .defaults = defaults, .skipIfMissing = skip}, speed,
        repeat);
    if (text.size() > core::kMaxMessageLength) __builtin_trap();
    if (speed < 20 || speed > 200) __builtin_trap();
    if (repeat < 0 || repeat > 9) __builtin_trap();
    for (char c : text) {
      // 19 units is the pattern of "0", the longest in the table, so a longer pattern would mean a
      // broken entry.
      if (core::MorsePattern(c).size() > 19) __builtin_trap();
    }
  }
  return 0;
}
