#pragma once
#include <string>
#include <string_view>

#include "core/model/qso_record.h"
#include "core/model/test_defaults.h"

namespace core {

/// Where the macros of a stored CW message take their data from.
struct MessageData {
  const QsoRecord& qso;  ///< the QSO being entered, or the last one logged
  int qsoSlot = 0;       ///< its slot number, the serial number sent ($MN)
  const TestDefaults& defaults;
  /// A macro of the QSO without data stops the whole message.
  bool skipIfMissing = false;
};

/// The longest message text that is keyed.
inline constexpr size_t kMaxMessageLength = 68;

/// The text to key for a stored message: a leading "$" + LPM + blank sets
/// speed (20..200, anything else 80); a trailing "$" + digit 1..9 sets
/// repeatSeconds (else 0); the "$" macros take the QSO's and the station's
/// data; the result is cut to 68 characters. Empty when nothing is to be sent,
/// also when skipIfMissing finds a macro of the QSO without data.
std::string ExpandMessage(std::string_view message, const MessageData& data, int& speed,
                          int& repeatSeconds);

}  // namespace core
