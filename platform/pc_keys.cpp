/*
 * Translates terminal keys and modifiers into the scan and character pairs the PC keyboard service
 * reported, so code written for those pairs can run on a terminal. PcKeyPair does the translation
 * through small scan tables per modifier. WithModifiers maps an already translated extended pair
 * back to its key and runs it through PcKeyPair again with the held modifiers.
 */
#include "platform/pc_keys.h"

#include <array>

#include "platform/cp437.h"

namespace platform {
namespace {

// PC scan codes of the letter keys, for Alt+letter.
constexpr std::array<uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                 36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                 31, 20, 22, 47, 17, 45, 21, 44};

// Extended keys carry character 0; WithModifiers tells them apart by that zero.
KeyPair Extended(int scan) { return {static_cast<char>(scan), 0}; }
KeyPair Ordinary(int ch) { return {' ', static_cast<char>(ch)}; }

int NavigationScan(KeyName n) {
  switch (n) {
    case KeyName::kUp:
      return 72;
    case KeyName::kDown:
      return 80;
    case KeyName::kLeft:
      return 75;
    case KeyName::kRight:
      return 77;
    case KeyName::kHome:
      return 71;
    case KeyName::kEnd:
      return 79;
    case KeyName::kPgUp:
      return 73;
    case KeyName::kPgDn:
      return 81;
    case KeyName::kIns:
      return 82;
    case KeyName::kDel:
      return 83;
    default:
      return 0;
  }
}

// Ctrl with a key of the cursor block, where the PC keyboard service had a code.
int CtrlNavigationScan(KeyName n) {
  switch (n) {
    case KeyName::kLeft:
      return 115;
    case KeyName::kRight:
      return 116;
    case KeyName::kEnd:
      return 117;
    case KeyName::kPgDn:
      return 118;
    case KeyName::kHome:
      return 119;
    case KeyName::kPgUp:
      return 132;
    default:
      return 0;
  }
}

std::optional<KeyPair> AltChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 'a' && c <= 'z') return Extended(kLetterScan[c - 'a']);
  // Alt+1 through Alt+9 give scans 120 to 128, so Alt+3 gives 122.
  if (c >= '1' && c <= '9') return Extended(120 + static_cast<int>(c - '1'));
  if (c == '0') return Extended(129);
  if (c == '-') return Extended(130);
  if (c == '=') return Extended(131);
  return std::nullopt;
}

std::optional<KeyPair> CtrlChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  // Ctrl+letter gives the control character 1 to 26 in either case, so Ctrl+C gives 3. Ctrl+@,
  // Ctrl+2 and Ctrl+space give an extended pair with scan 3 instead.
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

}  // namespace

std::optional<KeyPair> PcKeyPair(const TerminalKey& key, uint8_t m) {
  const bool alt = m & kAltHeld, ctrl = m & kCtrlHeld, shift = m & kShiftHeld;
  switch (key.named) {
    case KeyName::kFunction:
      if (key.function < 1 || key.function > 10) return std::nullopt;
      // Alt picks the base 104, else Ctrl 94, else Shift 84, else 59; the F-key number minus one
      // is added, so Shift+F3 gives 86.
      return Extended((alt ? 104 : ctrl ? 94 : shift ? 84 : 59) + key.function - 1);
    case KeyName::kBegin:
      return std::nullopt;
    case KeyName::kEnter:
      if (alt) return std::nullopt;
      return Ordinary(ctrl ? 10 : 13);
    case KeyName::kTab:
      if (alt || ctrl) return std::nullopt;
      return shift ? Extended(15) : Ordinary(9);
    case KeyName::kBackTab:
      return Extended(15);
    case KeyName::kBackspace:
      if (alt) return std::nullopt;
      return Ordinary(ctrl ? 127 : 8);
    case KeyName::kEsc:
      if (alt) return std::nullopt;
      return Ordinary(27);
    case KeyName::kNone:
      if (alt) return AltChar(key.ch);
      if (ctrl) return CtrlChar(key.ch);
      // A character without a code page 437 byte yields nullopt.
      if (auto b = UnicodeToCp437(key.ch)) return Ordinary(*b);
      return std::nullopt;
    default:
      // Only kUp through kDel reach here. Ctrl+Left, Right, Home, End, PgUp and PgDn have their
      // own scans; Ctrl with the other keys, and any key with Alt, falls back to the plain scan.
      if (ctrl && !alt && CtrlNavigationScan(key.named) != 0) {
        return Extended(CtrlNavigationScan(key.named));
      }
      return Extended(NavigationScan(key.named));
  }
}

uint8_t ModifiersOfParameter(int parameter) {
  // Parameter 5 gives bits 4, which is Ctrl; 0 or 1 gives no modifiers.
  int bits = parameter > 0 ? parameter - 1 : 0;
  uint8_t m = 0;
  if (bits & 1) m |= kShiftHeld;
  if (bits & 2) m |= kAltHeld;
  if (bits & 4) m |= kCtrlHeld;
  return m;
}

KeyPair WithModifiers(KeyPair plain, uint8_t modifiers) {
  if (plain.ch != 0 || modifiers == 0) return plain;
  const int scan = static_cast<uint8_t>(plain.scan);
  // Scans 59 to 68 are F1 to F10, as Extended(59 + n - 1) builds them, so Ctrl with scan 59 gives
  // 94. PcKeyPair gives a value for F1 to F10 and for every cursor block key, so both dereferences
  // hold.
  if (scan >= 59 && scan <= 68) return *PcKeyPair(FunctionKey(scan - 58), modifiers);
  static constexpr KeyName kCursorBlock[] = {
      KeyName::kUp,  KeyName::kDown, KeyName::kLeft, KeyName::kRight, KeyName::kHome,
      KeyName::kEnd, KeyName::kPgUp, KeyName::kPgDn, KeyName::kIns,   KeyName::kDel};
  for (KeyName n : kCursorBlock) {
    if (NavigationScan(n) == scan) return *PcKeyPair(NamedKey(n), modifiers);
  }
  return plain;
}

}  // namespace platform
