#include "platform/key_decoder.h"

#include <vector>

#include "platform/csi_params.h"
#include "platform/pc_keys.h"

namespace platform {
namespace {

constexpr size_t kMaxParams = 96;  // longer sequences are nobody's key: dropped

// The cursor keys by the final letter they share in the CSI and SS3 forms
// (upper case), and by rxvt's lower-case finals that carry a modifier.
std::optional<KeyName> CursorKeyOfFinal(uint8_t final) {
  switch (final) {
    case 'A':
    case 'a':
      return KeyName::kUp;
    case 'B':
    case 'b':
      return KeyName::kDown;
    case 'C':
    case 'c':
      return KeyName::kRight;
    case 'D':
    case 'd':
      return KeyName::kLeft;
    case 'H':
      return KeyName::kHome;
    case 'F':
      return KeyName::kEnd;
    default:
      return std::nullopt;
  }
}

// The numbered keys of the ESC [ n ~ form (VT220, xterm, the Linux console).
std::optional<TerminalKey> TildeKey(int n, bool shiftedFunctionKeysAsF11, uint8_t& extraModifiers) {
  switch (n) {
    case 1:
    case 7:
      return NamedKey(KeyName::kHome);
    case 2:
      return NamedKey(KeyName::kIns);
    case 3:
      return NamedKey(KeyName::kDel);
    case 4:
    case 8:
      return NamedKey(KeyName::kEnd);
    case 5:
      return NamedKey(KeyName::kPgUp);
    case 6:
      return NamedKey(KeyName::kPgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return FunctionKey(n - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return FunctionKey(n - 11);
    case 23:
    case 24:
      if (!shiftedFunctionKeysAsF11) return FunctionKey(n - 12);
      extraModifiers |= kShiftHeld;
      return FunctionKey(n - 22);
    // F13..F20 of a VT220 keyboard: Shift+F3..F10 on the Linux console and rxvt.
    case 25:
    case 26:
      extraModifiers |= kShiftHeld;
      return FunctionKey(n - 22);
    case 28:
    case 29:
      extraModifiers |= kShiftHeld;
      return FunctionKey(n - 23);
    case 31:
    case 32:
    case 33:
    case 34:
      extraModifiers |= kShiftHeld;
      return FunctionKey(n - 24);
    default:
      return std::nullopt;
  }
}

}  // namespace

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
  Emit(PcKeyPair(CharKey(ch), modifiers), modifiers);
}

// Nothing more came in time: settle what waits.
void KeyDecoder::Resolve() {
  const State was = state_;
  state_ = State::kGround;
  switch (was) {
    case State::kEscape:
      Emit(KeyPair{' ', 27}, 0);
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
        Emit(KeyPair{' ', 27}, 0);  // Esc twice in a row: the first one is a key
      } else {
        state_ = State::kGround;
        altPrefix_ = true;
        Ground(byte);
      }
      return;
    case State::kLinuxFunction:
      state_ = State::kGround;
      if (byte >= 'A' && byte <= 'E') Emit(PcKeyPair(FunctionKey(byte - 'A' + 1), 0), 0);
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
      Emit(PcKeyPair(NamedKey(KeyName::kBackspace), m), m);
      return;
    case 9:
      Emit(PcKeyPair(NamedKey(KeyName::kTab), m), m);
      return;
    case 13:
      Emit(PcKeyPair(NamedKey(KeyName::kEnter), m), m);
      return;
    case 10:
      m |= kCtrlHeld;  // Ctrl+J, or Ctrl+Enter
      Emit(PcKeyPair(NamedKey(KeyName::kEnter), m), m);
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
  const auto fields = SplitCsiParams(params_);
  // ESC O 5 P and ESC O 1 ; 5 P both carry the modifier in their last number.
  uint8_t m = ModifiersOfParameter(CsiNumber(fields, fields.size() - 1, 0, 1));
  std::optional<TerminalKey> key;
  switch (final) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'H':
    case 'F':
      key = NamedKey(*CursorKeyOfFinal(final));
      break;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      key = FunctionKey(final - 'P' + 1);
      break;
    // rxvt: Ctrl with the arrow keys.
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      key = NamedKey(*CursorKeyOfFinal(final));
      m |= kCtrlHeld;
      break;
    // The numeric keypad in application mode.
    case 'M':
      key = NamedKey(KeyName::kEnter);
      break;
    case 'X':
      key = CharKey('=');
      break;
    case 'j':
      key = CharKey('*');
      break;
    case 'k':
      key = CharKey('+');
      break;
    case 'l':
      key = CharKey(',');
      break;
    case 'm':
      key = CharKey('-');
      break;
    case 'n':
      key = CharKey('.');
      break;
    case 'o':
      key = CharKey('/');
      break;
    default:
      if (final >= 'p' && final <= 'y') key = CharKey(U'0' + (final - 'p'));
      break;
  }
  if (key) Emit(PcKeyPair(*key, m), m);
}

void KeyDecoder::DispatchCsi(uint8_t final) {
  if (!params_.empty() && params_[0] == '?') {
    // Answers to our queries, not keys.
    if (final == 'u') kittyFlags_ = CsiNumber(SplitCsiParams(params_.substr(1)), 0, 0, 0);
    if (final == 'c') deviceAttributes_ = true;
    return;
  }
  if (!params_.empty() && (params_[0] < '0' || params_[0] > ';')) return;  // '<', '=', '>'
  if (params_.find_first_of(" !\"#$%&'()*+,-./") != std::string::npos) return;
  if (final == 'u') {
    DispatchKitty(params_);
    return;
  }
  const auto fields = SplitCsiParams(params_);
  uint8_t m = ModifiersOfParameter(CsiNumber(fields, 1, 0, 1));
  if (CsiNumber(fields, 1, 1, 1) == 3) return;  // a key let go (kitty): nothing to do
  std::optional<TerminalKey> key;
  switch (final) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'H':
    case 'F':
      key = NamedKey(*CursorKeyOfFinal(final));
      break;
    case 'E':
    case 'G':
      key = NamedKey(KeyName::kBegin);
      break;
    case 'P':
      key = FunctionKey(1);
      break;
    case 'Q':
      key = FunctionKey(2);
      break;
    case 'R':
      // The cursor position report has this final too; F3 has no row number but 1.
      if (CsiNumber(fields, 0, 0, 1) == 1) key = FunctionKey(3);
      break;
    case 'S':
      key = FunctionKey(4);
      break;
    case 'Z':
      key = NamedKey(KeyName::kBackTab);
      m |= kShiftHeld;
      break;
    // rxvt: Shift with the arrow keys.
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      key = NamedKey(*CursorKeyOfFinal(final));
      m |= kShiftHeld;
      break;
    case '~':
    case '$':
    case '^':
    case '@': {
      const int n = CsiNumber(fields, 0, 0, -1);
      if (n == 27 && final == '~') {
        // xterm's modifyOtherKeys: ESC [ 27 ; modifiers ; character ~
        const int c = CsiNumber(fields, 2, 0, -1);
        if (c < 0) return;
        if (c == 13 || c == 9 || c == 27 || c == 127 || c == 8) {
          key = NamedKey(c == 13   ? KeyName::kEnter
                         : c == 9  ? KeyName::kTab
                         : c == 27 ? KeyName::kEsc
                                   : KeyName::kBackspace);
        } else {
          key = CharKey(static_cast<char32_t>(c));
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
  if (key) Emit(PcKeyPair(*key, m), m);
}

}  // namespace platform
