#pragma once
#include <cstdint>
#include <string_view>

#include "core/model/bounded_text.h"

namespace core {

// Capacities of one band's log.
inline constexpr int kLastQsoSlot = 2000;        ///< QSO slots are 1..2000 (0 is blank)
inline constexpr int kMaxLoggedQsos = 1999;      ///< entry stops when QsoCount reaches 2000
inline constexpr int kMaxSquares = 255;          ///< different large squares per band
inline constexpr int kMaxDxccs = 255;            ///< different DXCC entities per band
inline constexpr int kOperatorCount = 10;        ///< operator list, index 0..9
inline constexpr int kMaxSerialReceived = 9999;  ///< serial number received
inline constexpr int kMaxSerialSent = 32767;     ///< serial number sent, as a data file holds it
inline constexpr int kMaxKm = 20018;
inline constexpr int kMaxBearing = 360;
inline constexpr int kBandCount = 16;

// Text widths.
inline constexpr size_t kCallsignWidth = 14;
inline constexpr size_t kWwlWidth = 8;
inline constexpr size_t kExchangeWidth = 6;
inline constexpr size_t kOperatorWidth = 6;
inline constexpr size_t kCommentWidth = 40;

using CallsignText = BoundedText<kCallsignWidth>;
using WwlText = BoundedText<kWwlWidth>;
using ExchangeText = BoundedText<kExchangeWidth>;
using OperatorText = BoundedText<kOperatorWidth>;
using CommentText = BoundedText<kCommentWidth>;

/// The date of a blank record.
inline constexpr int32_t kBlankDate = 19930101;

/// The two special callsigns.
inline constexpr std::string_view kErrorCall = "ERROR";   ///< never complete, no DXCC lookup
inline constexpr std::string_view kRemovedCall = "$RMV";  ///< a removed QSO

/// Mode codes (TX/RX pair) held in the flag word.
enum ModeCode : int {
  kModeNone = 0,
  kModeSsb = 1,
  kModeCw = 2,
  kModeSsbCw = 3,
  kModeCwSsb = 4,
  kModeAm = 5,
  kModeFm = 6,
  kModeRtty = 7,
  kModeAtv = 8,
  kModeSstv = 9,
};

/// A mode request with this bit set leaves the mode to the reports (AutoMode).
inline constexpr int kAutoModeBit = 0x80;

/// One contact. The blank record (slot 0, cleared slots) is what the default
/// constructor gives. Flag sub-fields are reached through the accessors.
struct QsoRecord {
  // Head group.
  int32_t Date = kBlankDate;  ///< yyyymmdd
  int16_t Time = 0;           ///< hhmm, UTC
  CallsignText Callsign;      ///< use SetCallsign so that Rover follows
  uint8_t RawCallSpan = 0;    ///< position * 10 + length of the home call; 0 = not computed
  int16_t Dxcc = 0;           ///< DXCC entity number; 0 = not found
  int16_t RstSent = 0;        ///< RstCode; 0 = none
  int16_t RstReceived = 0;    ///< RstCode; 0 = none

  // Tail group.
  int16_t QsoNoReceived = 0;  ///< 0..9999; 0 = none
  ExchangeText OptionalExchange;
  WwlText Wwl;
  int16_t Km = 0;       ///< 0..20018
  int16_t Bearing = 0;  ///< 0..360
  int32_t QsoPoints = 0;
  uint32_t Flags = 0;  ///< packed sub-fields; bits 15..31 stay 0
  /// The serial number sent, as it went on the air; 0 until the QSO is stored
  /// (or when its file line held none). Read it through SentSerial (band_log.h).
  int16_t SentSerial = 0;

  /// Sets the callsign (cut to 14) and recomputes Rover from it.
  void SetCallsign(std::string_view call);

  /// "V", "D", "E" or "I" as a letter.
  char Status() const;
  /// Sets the status from its letter: "V" keeps the points; "D", "E", "I" set
  /// their status and zero the points; any other letter gives "V" with 0 points.
  void SetStatus(char letter);

  int OperatorIndex() const;
  /// 0..9; anything else stores 0.
  void SetOperatorIndex(int index);

  int Mode() const;
  /// 0..9; anything else stores 0.
  void SetMode(int code);

  bool WwlConverted() const;
  void SetWwlConverted(bool converted);

  /// The mark character; a blank for none.
  char QslMark() const;
  /// Takes one of "Q", "\", "R", "S", "X"; a blank or any other character clears it.
  void SetQslMark(char mark);
  /// The first character of the text, as SetQslMark; an empty text clears it.
  void SetQslMark(std::string_view mark);

  bool Rover() const;
  void SetRover(bool rover);

  bool IsRemoved() const { return Callsign == kRemovedCall; }
};

/// True when the callsign ends in "/R".
bool IsRoverCall(std::string_view call);

/// The automatic mode: a request with kAutoModeBit set gives the mode from the
/// two reports (a report that is not a multiple of 10 carries a tone); any
/// other request is the code itself.
int AutoMode(const QsoRecord& qso, int modeRequest);

}  // namespace core
