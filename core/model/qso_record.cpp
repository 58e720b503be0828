/*
 * Packs a QSO's small sub-fields into the Flags word and reads them back, and picks an automatic
 * mode from the two reports. Field and SetField read and write a bit range given by a shift and a
 * width. Each accessor pair uses one entry of the layout below. Letters are turned into codes
 * through small tables, and unknown input becomes code 0.
 */
#include "core/model/qso_record.h"

#include <array>

namespace core {

namespace {

// Bit layout of the flag word.
constexpr int kStatusShift = 0, kStatusBits = 2;
// The layout: status in bits 0..1, operator in 2..5, mode in 6..9, the converted flag in 10, QSL
// in 11..13 and rover in 14. For example, mode 9 is stored as 9 << 6 = 0x240.
constexpr int kOperatorShift = 2, kOperatorBits = 4;
constexpr int kModeShift = 6, kModeBits = 4;
constexpr int kConvertedShift = 10, kConvertedBits = 1;
constexpr int kQslShift = 11, kQslBits = 3;
constexpr int kRoverShift = 14, kRoverBits = 1;

// The index of each letter is its stored code, so 'V' is 0. A zeroed Flags word therefore reads as
// valid.
constexpr std::array<char, 4> kStatusLetters = {'V', 'D', 'E', 'I'};
// Code 0 is the blank. Codes 6 and 7 fit in the 3 bits but have no letter, and read as a blank.
constexpr std::array<char, 6> kQslLetters = {' ', 'Q', '\\', 'R', 'S', 'X'};

uint32_t Field(uint32_t flags, int shift, int bits) {
  return (flags >> shift) & ((1u << bits) - 1u);
}

// The value is masked after shifting, so a value wider than the field cannot spill into the next
// field.
void SetField(uint32_t& flags, int shift, int bits, uint32_t value) {
  const uint32_t mask = ((1u << bits) - 1u) << shift;
  flags = (flags & ~mask) | ((value << shift) & mask);
}

}  // namespace

bool IsRoverCall(std::string_view call) { return call.ends_with("/R"); }

void QsoRecord::SetCallsign(std::string_view call) {
  Callsign = call;
  // Rover is worked out from the stored text, not from the argument, so it always matches the
  // callsign the record holds.
  SetRover(IsRoverCall(Callsign));
}

char QsoRecord::Status() const { return kStatusLetters[Field(Flags, kStatusShift, kStatusBits)]; }

void QsoRecord::SetStatus(char letter) {
  uint32_t code = 0;
  switch (letter) {
    case 'V':
      SetField(Flags, kStatusShift, kStatusBits, 0);
      // Only 'V' returns before the points are cleared. Every other letter, including an unknown
      // one that gets code 0, leaves QsoPoints at 0.
      return;
    case 'D':
      code = 1;
      break;
    case 'E':
      code = 2;
      break;
    case 'I':
      code = 3;
      break;
    default:
      code = 0;
      break;
  }
  SetField(Flags, kStatusShift, kStatusBits, code);
  QsoPoints = 0;
}

int QsoRecord::OperatorIndex() const {
  return static_cast<int>(Field(Flags, kOperatorShift, kOperatorBits));
}

void QsoRecord::SetOperatorIndex(int index) {
  if (index < 0 || index >= kOperatorCount) index = 0;
  SetField(Flags, kOperatorShift, kOperatorBits, static_cast<uint32_t>(index));
}

int QsoRecord::Mode() const { return static_cast<int>(Field(Flags, kModeShift, kModeBits)); }

void QsoRecord::SetMode(int code) {
  if (code < 0 || code > kModeSstv) code = kModeNone;
  SetField(Flags, kModeShift, kModeBits, static_cast<uint32_t>(code));
}

bool QsoRecord::WwlConverted() const { return Field(Flags, kConvertedShift, kConvertedBits) != 0; }

void QsoRecord::SetWwlConverted(bool converted) {
  SetField(Flags, kConvertedShift, kConvertedBits, converted ? 1u : 0u);
}

char QsoRecord::QslMark() const {
  const uint32_t code = Field(Flags, kQslShift, kQslBits);
  return code < kQslLetters.size() ? kQslLetters[code] : ' ';
}

void QsoRecord::SetQslMark(char mark) {
  uint32_t code = 0;
  // The loop starts at 1, so ' ' and any letter not in the table leave code 0, which means no
  // mark.
  for (uint32_t i = 1; i < kQslLetters.size(); ++i) {
    if (kQslLetters[i] == mark) code = i;
  }
  SetField(Flags, kQslShift, kQslBits, code);
}

void QsoRecord::SetQslMark(std::string_view mark) { SetQslMark(mark.empty() ? ' ' : mark[0]); }

bool QsoRecord::Rover() const { return Field(Flags, kRoverShift, kRoverBits) != 0; }

void QsoRecord::SetRover(bool rover) { SetField(Flags, kRoverShift, kRoverBits, rover ? 1u : 0u); }

int AutoMode(const QsoRecord& qso, int modeRequest) {
  // A request without the bit is returned unchanged. It is not range-checked here.
  if ((modeRequest & kAutoModeBit) == 0) return modeRequest;
  // Without both reports the mode cannot be told, so 0 is returned and the mode will be asked for
  // later.
  if (qso.RstSent == 0 || qso.RstReceived == 0) return kModeNone;
  // Reports are stored with a tone digit. For example, a sent report of 599 has a tone but a
  // received 590 does not, which gives kModeSsbCw (3).
  const bool sentTone = qso.RstSent % 10 != 0;
  const bool receivedTone = qso.RstReceived % 10 != 0;
  if (sentTone && receivedTone) return kModeCw;
  if (sentTone) return kModeSsbCw;
  if (receivedTone) return kModeCwSsb;
  return kModeSsb;
}

}  // namespace core
