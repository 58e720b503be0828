// The kitty keyboard protocol: ESC [ code[:shifted[:base]] ; modifiers[:event] ; text u
#include <vector>

#include "platform/csi_params.h"
#include "platform/key_decoder.h"
#include "platform/pc_keys.h"

namespace platform {
namespace {

// Kitty's codes for keys without a character (private use area).
constexpr char32_t kKittyLeftShift = 57441, kKittyLeftCtrl = 57442, kKittyLeftAlt = 57443;
// Each side of Shift, Ctrl and Alt has its own code and its own bit in kittySides_. Releasing left
// Shift therefore keeps Shift held while right Shift is still down.
constexpr char32_t kKittyRightShift = 57447, kKittyRightCtrl = 57448, kKittyRightAlt = 57449;
// The keypad block runs from kKittyKeypad0 to kKittyKeypadBegin, offsets 0 to 28 in KittyKeypad.
// For example, 57400 is offset 1, keypad 1.
constexpr char32_t kKittyKeypad0 = 57399, kKittyKeypadBegin = 57427;
// Lock bits in the modifier parameter minus one (bits in DispatchKitty). For example, a parameter
// of 129 gives bits 128, which means Num Lock is on.
constexpr int kKittyCapsLock = 64, kKittyNumLock = 128;

// The caller must pass a code of at least kKittyKeypad0, as EmitKittyKey checks. Offsets past 28
// give nullopt.
std::optional<TerminalKey> KittyKeypad(char32_t code, bool numLock) {
  // Without Num Lock a digit key acts as the cursor key printed on it, indexed by the digit: 1
  // gives End and 8 gives Up.
  static constexpr KeyName kDigitsAsCursor[10] = {
      KeyName::kIns,   KeyName::kEnd,   KeyName::kDown, KeyName::kPgDn, KeyName::kLeft,
      KeyName::kBegin, KeyName::kRight, KeyName::kHome, KeyName::kUp,   KeyName::kPgUp};
  // Offsets 0 to 9 are the digits. With Num Lock they are the characters '0' to '9'.
  if (code < kKittyKeypad0 + 10) {
    int digit = static_cast<int>(code - kKittyKeypad0);
    return numLock ? CharKey(U'0' + static_cast<char32_t>(digit))
                   : NamedKey(kDigitsAsCursor[digit]);
  }
  switch (code - kKittyKeypad0) {
    // The decimal key: '.' with Num Lock, Del without.
    case 10:
      return numLock ? CharKey('.') : NamedKey(KeyName::kDel);
    case 11:
      return CharKey('/');
    case 12:
      return CharKey('*');
    case 13:
      return CharKey('-');
    case 14:
      return CharKey('+');
    case 15:
      return NamedKey(KeyName::kEnter);
    case 16:
      return CharKey('=');
    case 17:
      return CharKey(',');
    case 18:
      return NamedKey(KeyName::kLeft);
    case 19:
      return NamedKey(KeyName::kRight);
    case 20:
      return NamedKey(KeyName::kUp);
    case 21:
      return NamedKey(KeyName::kDown);
    case 22:
      return NamedKey(KeyName::kPgUp);
    case 23:
      return NamedKey(KeyName::kPgDn);
    case 24:
      return NamedKey(KeyName::kHome);
    case 25:
      return NamedKey(KeyName::kEnd);
    case 26:
      return NamedKey(KeyName::kIns);
    case 27:
      return NamedKey(KeyName::kDel);
    case 28:
      return NamedKey(KeyName::kBegin);
    default:
      return std::nullopt;
  }
}

}  // namespace

// Reads the code from field 0, the modifier parameter and event type from field 1, and the text
// from field 2. Modifier tracking runs before the release check, so a modifier key's release still
// clears its held bit. Only press (1) and repeat (2) events go on to give a key.
void KeyDecoder::DispatchKitty(std::string_view params) {
  const auto fields = SplitCsiParams(params);
  const int code = CsiNumber(fields, 0, 0, -1);
  // A missing or empty code field gives -1, and the sequence is dropped.
  if (code < 0) return;
  const int modifierParameter = CsiNumber(fields, 1, 0, 1);
  // A parameter of n stands for bits n-1. The guard keeps bits at 0 when the field holds 0,
  // instead of letting it go negative.
  const int bits = modifierParameter > 0 ? modifierParameter - 1 : 0;
  const uint8_t m = ModifiersOfParameter(modifierParameter);
  // Event type 3 means release. A missing subfield defaults to 1, which counts as a press.
  const bool released = CsiNumber(fields, 1, 1, 1) == 3;
  const char32_t c = static_cast<char32_t>(code);

  if (TrackKittyModifiers(c, m, released)) return;
  if (released) return;
  EmitKittyKey(fields, c, m, bits);
}

// kittySides_ holds left and right bits: 0x01/0x02 for Shift, 0x04/0x08 for Ctrl, 0x10/0x20 for
// Alt.
bool KeyDecoder::TrackKittyModifiers(char32_t code, uint8_t modifiers, bool released) {
  // A modifier key itself: press (or repeat) holds it, release lets it go.
  uint8_t side = code == kKittyLeftShift    ? 0x01
                 : code == kKittyRightShift ? 0x02
                 : code == kKittyLeftCtrl   ? 0x04
                 : code == kKittyRightCtrl  ? 0x08
                 : code == kKittyLeftAlt    ? 0x10
                 : code == kKittyRightAlt   ? 0x20
                                            : 0;
  if (side != 0) {
    if (released) {
      kittySides_ &= static_cast<uint8_t>(~side);
    } else {
      kittySides_ |= side;
    }
    return true;
  }
  // The rest of kitty's modifier block is swallowed without changing the held set. The six codes
  // above fall in this range too but were already handled.
  if (code >= 57441 && code <= 57454) return true;  // Super, Hyper, Meta, level shifts
  // Any other key tells the full held set: take it, in case a release was missed.
  static constexpr struct {
    uint8_t bit;
    uint8_t sides;
  } kHeld[] = {{kShiftHeld, 0x03}, {kCtrlHeld, 0x0C}, {kAltHeld, 0x30}};
  for (const auto& h : kHeld) {
    // If the key reports a modifier as not held, both of its sides are cleared, which repairs a
    // release that never arrived.
    if (!(modifiers & h.bit)) {
      kittySides_ &= static_cast<uint8_t>(~h.sides);
    } else if (!(kittySides_ & h.sides)) {
      kittySides_ |= h.sides & 0x15;
    }
  }
  return false;
}

// Checks run in order: named control keys, then the keypad block, then other private-use codes and
// control codes (both dropped), and last the text path.
void KeyDecoder::EmitKittyKey(const std::vector<CsiField>& fields, char32_t c, uint8_t m,
                              int bits) {
  std::optional<TerminalKey> key;
  switch (c) {
    case 9:
      key = NamedKey(KeyName::kTab);
      break;
    case 13:
      key = NamedKey(KeyName::kEnter);
      break;
    case 27:
      key = NamedKey(KeyName::kEsc);
      break;
    case 8:
    case 127:
      key = NamedKey(KeyName::kBackspace);
      break;
    default:
      break;
  }
  // Keypad codes from 57399 to 57427 reach KittyKeypad only after the text field has been tried.
  if (!key && c >= kKittyKeypad0 && c <= kKittyKeypadBegin) {
    // The keypad's own text, when the terminal sends it, already knows Num Lock.
    const int text = CsiNumber(fields, 2, 0, -1);
    // With Ctrl or Alt the key itself counts, not its text. For example, "57400;129;49u" gives '1'
    // from the text field.
    if (text > 0 && !(m & (kCtrlHeld | kAltHeld))) {
      EmitChar(static_cast<char32_t>(text), m);
      return;
    }
    // With no text field, the Num Lock bit picks between the digit and the cursor key.
    key = KittyKeypad(c, (bits & kKittyNumLock) != 0);
  }
  // Other private-use keys, such as Caps Lock, F13 and media keys, give no key.
  if (!key && c >= 0xE000 && c <= 0xF8FF) return;  // other keys without characters
  // C0 and C1 control codes that are not Tab, Enter, Esc or Backspace give no key.
  if (!key && (c < 0x20 || (c >= 0x7F && c < 0xA0))) return;
  if (key) {
    Emit(PcKeyPair(*key, m), m);
    return;
  }
  EmitKittyText(fields, c, m, bits);
}

// Three sources are tried in order: the base layout key when Ctrl or Alt is held, then the text
// field, then the code itself with the shifted key or letter case applied.
void KeyDecoder::EmitKittyText(const std::vector<CsiField>& fields, char32_t c, uint8_t m,
                               int bits) {
  if (m & (kCtrlHeld | kAltHeld)) {
    // With Ctrl or Alt the key counts, not its text: the base layout key
    // where the terminal sends it, so Alt+Q works on any layout.
    const int base = CsiNumber(fields, 0, 2, -1);
    EmitChar(base > 0 ? static_cast<char32_t>(base) : c, m);
    return;
  }
  // Each nonzero code point in the text field becomes one character; zero entries are skipped.
  if (fields.size() > 2 && CsiNumber(fields, 2, 0, -1) > 0) {
    for (int t : fields[2]) {
      if (t > 0) EmitChar(static_cast<char32_t>(t), m);
    }
    return;
  }
  char32_t ch = c;
  // The shifted key from subfield 1 is used only with Shift. For example, "49:33;2u" gives '!'.
  const int shifted = CsiNumber(fields, 0, 1, -1);
  if ((m & kShiftHeld) && shifted > 0) {
    ch = static_cast<char32_t>(shifted);
  } else if (ch >= 'a' && ch <= 'z' && ((m & kShiftHeld) != 0) != ((bits & kKittyCapsLock) != 0)) {
    ch -= 'a' - 'A';
  }
  EmitChar(ch, m);
}

}  // namespace platform
