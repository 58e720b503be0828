#include "platform/key_decoder.h"

#include <array>
#include <vector>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr size_t kMaxParams = 96;  // longer sequences are nobody's key: dropped

// The keys that are not characters.
enum class Named : uint8_t {
  kNone,
  kFunction,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kIns,
  kDel,
  kBegin,
  kEnter,
  kTab,
  kBackTab,
  kBackspace,
  kEsc,
};

struct Key {
  Named named = Named::kNone;
  int function = 0;  // F-key number for kFunction
  char32_t ch = 0;   // the character for kNone
};

Key Function(int n) { return {Named::kFunction, n, 0}; }
Key Of(Named n) { return {n, 0, 0}; }
Key Char(char32_t c) { return {Named::kNone, 0, c}; }

// Terminal modifier parameter (1 + bits: 1 Shift, 2 Alt, 4 Ctrl) to ModifierBits.
uint8_t ModifiersOf(int parameter) {
  int bits = parameter > 0 ? parameter - 1 : 0;
  uint8_t m = 0;
  if (bits & 1) m |= kShiftHeld;
  if (bits & 2) m |= kAltHeld;
  if (bits & 4) m |= kCtrlHeld;
  return m;
}

// PC scan codes of the letter keys, for Alt+letter.
constexpr std::array<uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                 36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                 31, 20, 22, 47, 17, 45, 21, 44};

KeyPair Extended(int scan) { return {static_cast<char>(scan), 0}; }
KeyPair Ordinary(int ch) { return {' ', static_cast<char>(ch)}; }

int NavigationScan(Named n) {
  switch (n) {
    case Named::kUp:
      return 72;
    case Named::kDown:
      return 80;
    case Named::kLeft:
      return 75;
    case Named::kRight:
      return 77;
    case Named::kHome:
      return 71;
    case Named::kEnd:
      return 79;
    case Named::kPgUp:
      return 73;
    case Named::kPgDn:
      return 81;
    case Named::kIns:
      return 82;
    case Named::kDel:
      return 83;
    default:
      return 0;
  }
}

// Ctrl with a key of the cursor block, where the PC keyboard service had a code.
int CtrlNavigationScan(Named n) {
  switch (n) {
    case Named::kLeft:
      return 115;
    case Named::kRight:
      return 116;
    case Named::kEnd:
      return 117;
    case Named::kPgDn:
      return 118;
    case Named::kHome:
      return 119;
    case Named::kPgUp:
      return 132;
    default:
      return 0;
  }
}

std::optional<KeyPair> AltChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 'a' && c <= 'z') return Extended(kLetterScan[c - 'a']);
  if (c >= '1' && c <= '9') return Extended(120 + static_cast<int>(c - '1'));
  if (c == '0') return Extended(129);
  if (c == '-') return Extended(130);
  if (c == '=') return Extended(131);
  return std::nullopt;
}

std::optional<KeyPair> CtrlChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 'a' && c <= 'z') return Ordinary(static_cast<int>(c - 'a' + 1));
  switch (c) {
    case '@':
    case '2':
    case ' ':
      return Extended(3);
    case '[':
      return Ordinary(27);
    case '\\':
      return Ordinary(28);
    case ']':
      return Ordinary(29);
    case '^':
    case '6':
      return Ordinary(30);
    case '_':
    case '-':
      return Ordinary(31);
    default:
      return std::nullopt;
  }
}

// The pair the PC keyboard service gives for a key with modifiers, nullopt for
// the combinations it did not report. Alt wins over Ctrl, Ctrl over Shift.
std::optional<KeyPair> PcPair(const Key& key, uint8_t m) {
  const bool alt = m & kAltHeld, ctrl = m & kCtrlHeld, shift = m & kShiftHeld;
  switch (key.named) {
    case Named::kFunction:
      if (key.function < 1 || key.function > 10) return std::nullopt;
      return Extended((alt ? 104 : ctrl ? 94 : shift ? 84 : 59) + key.function - 1);
    case Named::kBegin:
      return std::nullopt;
    case Named::kEnter:
      if (alt) return std::nullopt;
      return Ordinary(ctrl ? 10 : 13);
    case Named::kTab:
      if (alt || ctrl) return std::nullopt;
      return shift ? Extended(15) : Ordinary(9);
    case Named::kBackTab:
      return Extended(15);
    case Named::kBackspace:
      if (alt) return std::nullopt;
      return Ordinary(ctrl ? 127 : 8);
    case Named::kEsc:
      if (alt) return std::nullopt;
      return Ordinary(27);
    case Named::kNone:
      if (alt) return AltChar(key.ch);
      if (ctrl) return CtrlChar(key.ch);
      if (auto b = UnicodeToCp437(key.ch)) return Ordinary(*b);
      return std::nullopt;
    default:
      if (ctrl && !alt && CtrlNavigationScan(key.named) != 0) {
        return Extended(CtrlNavigationScan(key.named));
      }
      return Extended(NavigationScan(key.named));
  }
}

// One field of a CSI sequence: numbers separated by ':'; -1 where empty.
using Field = std::vector<int>;

std::vector<Field> SplitParams(std::string_view params) {
  std::vector<Field> fields(1, Field(1, -1));
  for (char c : params) {
    if (c == ';') {
      fields.emplace_back(1, -1);
    } else if (c == ':') {
      fields.back().push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int& v = fields.back().back();
      if (v < 0) v = 0;
      if (v < 10'000'000) v = v * 10 + (c - '0');
    }
  }
  return fields;
}

int Number(const std::vector<Field>& f, size_t field, size_t sub, int fallback) {
  if (field >= f.size() || sub >= f[field].size() || f[field][sub] < 0) return fallback;
  return f[field][sub];
}

// The numbered keys of the ESC [ n ~ form (VT220, xterm, the Linux console).
std::optional<Key> TildeKey(int n, bool shiftedFunctionKeysAsF11, uint8_t& extraModifiers) {
  switch (n) {
    case 1:
    case 7:
      return Of(Named::kHome);
    case 2:
      return Of(Named::kIns);
    case 3:
      return Of(Named::kDel);
    case 4:
    case 8:
      return Of(Named::kEnd);
    case 5:
      return Of(Named::kPgUp);
    case 6:
      return Of(Named::kPgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return Function(n - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return Function(n - 11);
    case 23:
    case 24:
      if (!shiftedFunctionKeysAsF11) return Function(n - 12);
      extraModifiers |= kShiftHeld;
      return Function(n - 22);
    // F13..F20 of a VT220 keyboard: Shift+F3..F10 on the Linux console and rxvt.
    case 25:
    case 26:
      extraModifiers |= kShiftHeld;
      return Function(n - 22);
    case 28:
    case 29:
      extraModifiers |= kShiftHeld;
      return Function(n - 23);
    case 31:
    case 32:
    case 33:
    case 34:
      extraModifiers |= kShiftHeld;
      return Function(n - 24);
    default:
      return std::nullopt;
  }
}

// Kitty's codes for keys without a character (private use area).
constexpr char32_t kKittyLeftShift = 57441, kKittyLeftCtrl = 57442, kKittyLeftAlt = 57443;
constexpr char32_t kKittyRightShift = 57447, kKittyRightCtrl = 57448, kKittyRightAlt = 57449;
constexpr char32_t kKittyKeypad0 = 57399, kKittyKeypadBegin = 57427;
constexpr int kKittyCapsLock = 64, kKittyNumLock = 128;

std::optional<Key> KittyKeypad(char32_t code, bool numLock) {
  static constexpr Named kDigitsAsCursor[10] = {
      Named::kIns,   Named::kEnd,   Named::kDown, Named::kPgDn, Named::kLeft,
      Named::kBegin, Named::kRight, Named::kHome, Named::kUp,   Named::kPgUp};
  if (code < kKittyKeypad0 + 10) {
    int digit = static_cast<int>(code - kKittyKeypad0);
    return numLock ? Char(U'0' + static_cast<char32_t>(digit)) : Of(kDigitsAsCursor[digit]);
  }
  switch (code - kKittyKeypad0) {
    case 10:
      return numLock ? Char('.') : Of(Named::kDel);
    case 11:
      return Char('/');
    case 12:
      return Char('*');
    case 13:
      return Char('-');
    case 14:
      return Char('+');
    case 15:
      return Of(Named::kEnter);
    case 16:
      return Char('=');
    case 17:
      return Char(',');
    case 18:
      return Of(Named::kLeft);
    case 19:
      return Of(Named::kRight);
    case 20:
      return Of(Named::kUp);
    case 21:
      return Of(Named::kDown);
    case 22:
      return Of(Named::kPgUp);
    case 23:
      return Of(Named::kPgDn);
    case 24:
      return Of(Named::kHome);
    case 25:
      return Of(Named::kEnd);
    case 26:
      return Of(Named::kIns);
    case 27:
      return Of(Named::kDel);
    case 28:
      return Of(Named::kBegin);
    default:
      return std::nullopt;
  }
}

}  // namespace

KeyPair WithModifiers(KeyPair plain, uint8_t modifiers) {
  if (plain.ch != 0 || modifiers == 0) return plain;
  const int scan = static_cast<uint8_t>(plain.scan);
  if (scan >= 59 && scan <= 68) return *PcPair(Function(scan - 58), modifiers);
  static constexpr Named kCursorBlock[] = {Named::kUp,   Named::kDown, Named::kLeft, Named::kRight,
                                           Named::kHome, Named::kEnd,  Named::kPgUp, Named::kPgDn,
                                           Named::kIns,  Named::kDel};
  for (Named n : kCursorBlock) {
    if (NavigationScan(n) == scan) return *PcPair(Of(n), modifiers);
  }
  return plain;
}

void KeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
  Tick(nowMs);
  for (char c : bytes) Process(static_cast<uint8_t>(c));
  lastByteMs_ = nowMs;
}

void KeyDecoder::Tick(int64_t nowMs) {
  if (state_ != State::kGround && nowMs - lastByteMs_ >= kEscTimeoutMs) Resolve();
}

int64_t KeyDecoder::MsUntilResolve(int64_t nowMs) const {
  if (state_ == State::kGround) return -1;
  int64_t left = lastByteMs_ + kEscTimeoutMs - nowMs;
  return left > 0 ? left : 0;
}

std::optional<DecodedKey> KeyDecoder::Next() {
  if (keys_.empty()) return std::nullopt;
  DecodedKey k = keys_.front();
  keys_.pop_front();
  return k;
}

uint8_t KeyDecoder::KittyHeld() const {
  uint8_t m = 0;
  if (kittySides_ & 0x03) m |= kShiftHeld;
  if (kittySides_ & 0x0C) m |= kCtrlHeld;
  if (kittySides_ & 0x30) m |= kAltHeld;
  return m;
}

uint8_t KeyDecoder::TakeAlt() {
  uint8_t m = altPrefix_ ? kAltHeld : 0;
  altPrefix_ = false;
  return m;
}

void KeyDecoder::Emit(std::optional<KeyPair> key, uint8_t modifiers) {
  if (key) keys_.push_back({*key, modifiers});
}

void KeyDecoder::EmitChar(char32_t ch, uint8_t modifiers) {
  Emit(PcPair(Char(ch), modifiers), modifiers);
}

// Nothing more came in time: settle what waits.
void KeyDecoder::Resolve() {
  const State was = state_;
  state_ = State::kGround;
  switch (was) {
    case State::kEscape:
      Emit(Ordinary(27), 0);
      break;
    case State::kSs3:
      // ESC O alone is Alt+O, sent with ESC as the prefix.
      if (params_.empty()) EmitChar('O', kAltHeld);
      break;
    case State::kCsi:
      if (params_.empty()) EmitChar('[', kAltHeld);
      break;
    case State::kUtf8:
      if (options_.eighthBitIsAlt && !altPrefix_ && utf8Missing_ == utf8Length_ - 1 &&
          utf8Lead_ >= 0xA0) {
        EmitChar(utf8Lead_ - 0x80, kAltHeld);
      }
      break;
    default:
      break;
  }
  altPrefix_ = false;
  params_.clear();
  paramsOverflow_ = false;
}

void KeyDecoder::Process(uint8_t byte) {
  switch (state_) {
    case State::kGround:
      Ground(byte);
      return;
    case State::kEscape:
      if (byte == '[') {
        state_ = State::kCsi;
      } else if (byte == 'O') {
        state_ = State::kSs3;
      } else if (byte == 0x1B) {
        Emit(Ordinary(27), 0);  // Esc twice in a row: the first one is a key
      } else {
        state_ = State::kGround;
        altPrefix_ = true;
        Ground(byte);
      }
      return;
    case State::kLinuxFunction:
      state_ = State::kGround;
      if (byte >= 'A' && byte <= 'E') Emit(PcPair(Function(byte - 'A' + 1), 0), 0);
      return;
    case State::kCsi:
    case State::kSs3: {
      const bool csi = state_ == State::kCsi;
      if (csi && byte == '[' && params_.empty()) {
        state_ = State::kLinuxFunction;  // ESC [ [ A .. E: the Linux console's F1..F5
        return;
      }
      // rxvt ends modified keys with '$' where others have a final byte.
      const bool rxvtFinal =
          csi && byte == '$' && !params_.empty() && params_.back() >= '0' && params_.back() <= '9';
      if (byte >= 0x20 && byte <= 0x3F && !rxvtFinal) {
        if (params_.size() < kMaxParams) {
          params_ += static_cast<char>(byte);
        } else {
          paramsOverflow_ = true;
        }
        return;
      }
      state_ = State::kGround;
      if ((byte >= 0x40 && byte <= 0x7E) || rxvtFinal) {
        if (!paramsOverflow_) csi ? DispatchCsi(byte) : DispatchSs3(byte);
        params_.clear();
        paramsOverflow_ = false;
        altPrefix_ = false;
        return;
      }
      // Anything else breaks the sequence off; the byte counts on its own.
      params_.clear();
      paramsOverflow_ = false;
      altPrefix_ = false;
      Process(byte);
      return;
    }
    case State::kUtf8:
      Utf8(byte);
      return;
  }
}

void KeyDecoder::Ground(uint8_t byte) {
  if (byte == 0x1B) {
    altPrefix_ = false;
    state_ = State::kEscape;
  } else if (byte < 0x20 || byte == 0x7F) {
    Control(byte);
  } else if (byte < 0x80) {
    EmitChar(byte, TakeAlt());
  } else {
    StartUtf8(byte);
  }
}

void KeyDecoder::Control(uint8_t byte) {
  uint8_t m = TakeAlt();
  switch (byte) {
    case 8:
    case 0x7F:
      Emit(PcPair(Of(Named::kBackspace), m), m);
      return;
    case 9:
      Emit(PcPair(Of(Named::kTab), m), m);
      return;
    case 13:
      Emit(PcPair(Of(Named::kEnter), m), m);
      return;
    case 10:
      m |= kCtrlHeld;  // Ctrl+J, or Ctrl+Enter
      Emit(PcPair(Of(Named::kEnter), m), m);
      return;
    case 0:
      EmitChar('@', m | kCtrlHeld);
      return;
    default:
      break;
  }
  m |= kCtrlHeld;
  if (byte <= 26) {
    EmitChar(U'a' + byte - 1, m);
  } else {
    static constexpr char kSymbols[] = {'\\', ']', '^', '_'};
    EmitChar(static_cast<char32_t>(kSymbols[byte - 28]), m);
  }
}

void KeyDecoder::StartUtf8(uint8_t lead) {
  int length = lead >= 0xC2 && lead <= 0xDF   ? 2
               : lead >= 0xE0 && lead <= 0xEF ? 3
               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                              : 0;
  if (length == 0) {
    // Not UTF-8 at all: an 8-bit Alt key, or nothing.
    uint8_t m = TakeAlt();
    if (options_.eighthBitIsAlt && m == 0 && lead >= 0xA0) EmitChar(lead - 0x80, kAltHeld);
    return;
  }
  utf8Lead_ = lead;
  utf8Length_ = length;
  utf8Missing_ = length - 1;
  utf8Value_ = lead & (0x7F >> length);
  state_ = State::kUtf8;
}

void KeyDecoder::Utf8(uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    // Broken off: the lead byte alone may be an 8-bit Alt key; the new byte counts on its own.
    state_ = State::kGround;
    if (options_.eighthBitIsAlt && !altPrefix_ && utf8Missing_ == utf8Length_ - 1 &&
        utf8Lead_ >= 0xA0) {
      EmitChar(utf8Lead_ - 0x80, kAltHeld);
    }
    altPrefix_ = false;
    Process(byte);
    return;
  }
  utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
  if (--utf8Missing_ > 0) return;
  state_ = State::kGround;
  const char32_t c = utf8Value_;
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = c >= kSmallest[utf8Length_] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  const uint8_t m = TakeAlt();
  if (valid) EmitChar(c, m);
}

void KeyDecoder::DispatchSs3(uint8_t final) {
  const auto fields = SplitParams(params_);
  // ESC O 5 P and ESC O 1 ; 5 P both carry the modifier in their last number.
  uint8_t m = ModifiersOf(Number(fields, fields.size() - 1, 0, 1));
  std::optional<Key> key;
  switch (final) {
    case 'A':
      key = Of(Named::kUp);
      break;
    case 'B':
      key = Of(Named::kDown);
      break;
    case 'C':
      key = Of(Named::kRight);
      break;
    case 'D':
      key = Of(Named::kLeft);
      break;
    case 'H':
      key = Of(Named::kHome);
      break;
    case 'F':
      key = Of(Named::kEnd);
      break;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      key = Function(final - 'P' + 1);
      break;
    // rxvt: Ctrl with the arrow keys.
    case 'a':
      key = Of(Named::kUp);
      m |= kCtrlHeld;
      break;
    case 'b':
      key = Of(Named::kDown);
      m |= kCtrlHeld;
      break;
    case 'c':
      key = Of(Named::kRight);
      m |= kCtrlHeld;
      break;
    case 'd':
      key = Of(Named::kLeft);
      m |= kCtrlHeld;
      break;
    // The numeric keypad in application mode.
    case 'M':
      key = Of(Named::kEnter);
      break;
    case 'X':
      key = Char('=');
      break;
    case 'j':
      key = Char('*');
      break;
    case 'k':
      key = Char('+');
      break;
    case 'l':
      key = Char(',');
      break;
    case 'm':
      key = Char('-');
      break;
    case 'n':
      key = Char('.');
      break;
    case 'o':
      key = Char('/');
      break;
    default:
      if (final >= 'p' && final <= 'y') key = Char(U'0' + (final - 'p'));
      break;
  }
  if (key) Emit(PcPair(*key, m), m);
}

void KeyDecoder::DispatchCsi(uint8_t final) {
  if (!params_.empty() && params_[0] == '?') {
    // Answers to our queries, not keys.
    if (final == 'u') kittyFlags_ = Number(SplitParams(params_.substr(1)), 0, 0, 0);
    if (final == 'c') deviceAttributes_ = true;
    return;
  }
  if (!params_.empty() && (params_[0] < '0' || params_[0] > ';')) return;  // '<', '=', '>'
  if (params_.find_first_of(" !\"#$%&'()*+,-./") != std::string::npos) return;
  if (final == 'u') {
    DispatchKitty(params_);
    return;
  }
  const auto fields = SplitParams(params_);
  uint8_t m = ModifiersOf(Number(fields, 1, 0, 1));
  if (Number(fields, 1, 1, 1) == 3) return;  // a key let go (kitty): nothing to do
  std::optional<Key> key;
  switch (final) {
    case 'A':
      key = Of(Named::kUp);
      break;
    case 'B':
      key = Of(Named::kDown);
      break;
    case 'C':
      key = Of(Named::kRight);
      break;
    case 'D':
      key = Of(Named::kLeft);
      break;
    case 'H':
      key = Of(Named::kHome);
      break;
    case 'F':
      key = Of(Named::kEnd);
      break;
    case 'E':
    case 'G':
      key = Of(Named::kBegin);
      break;
    case 'P':
      key = Function(1);
      break;
    case 'Q':
      key = Function(2);
      break;
    case 'R':
      // The cursor position report has this final too; F3 has no row number but 1.
      if (Number(fields, 0, 0, 1) == 1) key = Function(3);
      break;
    case 'S':
      key = Function(4);
      break;
    case 'Z':
      key = Of(Named::kBackTab);
      m |= kShiftHeld;
      break;
    // rxvt: Shift with the arrow keys.
    case 'a':
      key = Of(Named::kUp);
      m |= kShiftHeld;
      break;
    case 'b':
      key = Of(Named::kDown);
      m |= kShiftHeld;
      break;
    case 'c':
      key = Of(Named::kRight);
      m |= kShiftHeld;
      break;
    case 'd':
      key = Of(Named::kLeft);
      m |= kShiftHeld;
      break;
    case '~':
    case '$':
    case '^':
    case '@': {
      const int n = Number(fields, 0, 0, -1);
      if (n == 27 && final == '~') {
        // xterm's modifyOtherKeys: ESC [ 27 ; modifiers ; character ~
        const int c = Number(fields, 2, 0, -1);
        if (c < 0) return;
        if (c == 13 || c == 9 || c == 27 || c == 127 || c == 8) {
          key = Of(c == 13   ? Named::kEnter
                   : c == 9  ? Named::kTab
                   : c == 27 ? Named::kEsc
                             : Named::kBackspace);
        } else {
          key = Char(static_cast<char32_t>(c));
        }
        break;
      }
      // rxvt marks Shift, Ctrl and both with the final byte.
      if (final == '$') m |= kShiftHeld;
      if (final == '^') m |= kCtrlHeld;
      if (final == '@') m |= kCtrlHeld | kShiftHeld;
      key = TildeKey(n, options_.shiftedFunctionKeysAsF11, m);
      break;
    }
    default:
      break;  // focus reports, mouse and others: not keys
  }
  if (key) Emit(PcPair(*key, m), m);
}

void KeyDecoder::DispatchKitty(std::string_view params) {
  const auto fields = SplitParams(params);
  const int code = Number(fields, 0, 0, -1);
  if (code < 0) return;
  const int modifierParameter = Number(fields, 1, 0, 1);
  const int bits = modifierParameter > 0 ? modifierParameter - 1 : 0;
  const uint8_t m = ModifiersOf(modifierParameter);
  const int event = Number(fields, 1, 1, 1);
  const char32_t c = static_cast<char32_t>(code);

  // A modifier key itself: press (or repeat) holds it, release lets it go.
  uint8_t side = c == kKittyLeftShift    ? 0x01
                 : c == kKittyRightShift ? 0x02
                 : c == kKittyLeftCtrl   ? 0x04
                 : c == kKittyRightCtrl  ? 0x08
                 : c == kKittyLeftAlt    ? 0x10
                 : c == kKittyRightAlt   ? 0x20
                                         : 0;
  if (side != 0) {
    if (event == 3) {
      kittySides_ &= static_cast<uint8_t>(~side);
    } else {
      kittySides_ |= side;
    }
    return;
  }
  if (c >= 57441 && c <= 57454) return;  // Super, Hyper, Meta, level shifts
  // Any other key tells the full held set: take it, in case a release was missed.
  static constexpr struct {
    uint8_t bit;
    uint8_t sides;
  } kHeld[] = {{kShiftHeld, 0x03}, {kCtrlHeld, 0x0C}, {kAltHeld, 0x30}};
  for (const auto& h : kHeld) {
    if (!(m & h.bit)) {
      kittySides_ &= static_cast<uint8_t>(~h.sides);
    } else if (!(kittySides_ & h.sides)) {
      kittySides_ |= h.sides & 0x15;
    }
  }
  if (event == 3) return;  // released

  std::optional<Key> key;
  switch (code) {
    case 9:
      key = Of(Named::kTab);
      break;
    case 13:
      key = Of(Named::kEnter);
      break;
    case 27:
      key = Of(Named::kEsc);
      break;
    case 8:
    case 127:
      key = Of(Named::kBackspace);
      break;
    default:
      break;
  }
  if (!key && c >= kKittyKeypad0 && c <= kKittyKeypadBegin) {
    // The keypad's own text, when the terminal sends it, already knows Num Lock.
    const int text = Number(fields, 2, 0, -1);
    if (text > 0 && !(m & (kCtrlHeld | kAltHeld))) {
      EmitChar(static_cast<char32_t>(text), m);
      return;
    }
    key = KittyKeypad(c, (bits & kKittyNumLock) != 0);
  }
  if (!key && c >= 0xE000 && c <= 0xF8FF) return;  // other keys without characters
  if (!key && (c < 0x20 || (c >= 0x7F && c < 0xA0))) return;
  if (key) {
    Emit(PcPair(*key, m), m);
    return;
  }
  if (m & (kCtrlHeld | kAltHeld)) {
    // With Ctrl or Alt the key counts, not its text: the base layout key
    // where the terminal sends it, so Alt+Q works on any layout.
    const int base = Number(fields, 0, 2, -1);
    EmitChar(base > 0 ? static_cast<char32_t>(base) : c, m);
    return;
  }
  if (fields.size() > 2 && Number(fields, 2, 0, -1) > 0) {
    for (int t : fields[2]) {
      if (t > 0) EmitChar(static_cast<char32_t>(t), m);
    }
    return;
  }
  char32_t ch = c;
  const int shifted = Number(fields, 0, 1, -1);
  if ((m & kShiftHeld) && shifted > 0) {
    ch = static_cast<char32_t>(shifted);
  } else if (ch >= 'a' && ch <= 'z' && ((m & kShiftHeld) != 0) != ((bits & kKittyCapsLock) != 0)) {
    ch -= 'a' - 'A';
  }
  EmitChar(ch, m);
}

}  // namespace platform
