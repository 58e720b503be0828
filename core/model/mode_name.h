#pragma once
#include <array>
#include <string_view>

namespace screen {
class Screen;
}

namespace core {

struct BandLog;

/// The 7-character names of the mode codes 0..9 (TX mode/RX mode).
inline constexpr std::array<std::string_view, 10> kModeNames = {
    "       ", "SSB/SSB", "CW/CW  ", "SSB/CW ", "CW/SSB ",
    "AM/AM  ", "FM/FM  ", "2x RTTY", "ATV/ATV", "2x SSTV",
};

/// The name of a mode code; seven blanks for 0 and for codes outside 0..9.
std::string_view ModeNameOf(int code);

/// The transmit half of a mode code: "SSB", "CW", "AM", "FM", "RTTY", "ATV",
/// "SSTV"; empty for 0 and for codes outside 1..9.
std::string_view TransmitModeName(int code);

/// The name of the mode of QSO `slot`. A valid QSO without a mode first asks
/// the user for it in the "QSO mode" box (keys 1..9), stores the answer as the
/// QSO's mode and puts the screen back.
std::string_view ModeName(BandLog& log, int slot, screen::Screen& screen);

}  // namespace core
