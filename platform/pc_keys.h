#pragma once
#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace platform {

/// The keys of a terminal that are not characters.
enum class KeyName : uint8_t {
  kNone,  ///< a character key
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
  kBegin,  ///< the middle of the keypad, which the PC did not report
  kEnter,
  kTab,
  kBackTab,
  kBackspace,
  kEsc,
};

/// A key as a terminal names it, before the PC keyboard's tables apply.
struct TerminalKey {
  KeyName named = KeyName::kNone;
  int function = 0;  ///< F-key number for kFunction
  char32_t ch = 0;   ///< the character for kNone
};

inline TerminalKey FunctionKey(int n) { return {KeyName::kFunction, n, 0}; }
inline TerminalKey NamedKey(KeyName n) { return {n, 0, 0}; }
inline TerminalKey CharKey(char32_t c) { return {KeyName::kNone, 0, c}; }

/// A terminal's modifier parameter (1 + bits: 1 Shift, 2 Alt, 4 Ctrl) as ModifierBits.
uint8_t ModifiersOfParameter(int parameter);

/// The pair the PC keyboard service gives for a key with modifiers; nullopt
/// for the combinations it did not report (Alt+Tab, F11, characters outside
/// code page 437, ...). Alt wins over Ctrl, Ctrl over Shift.
std::optional<KeyPair> PcKeyPair(const TerminalKey& key, uint8_t modifiers);

/// The pair of a plain extended key (F1..F10, the cursor block) when the
/// modifiers are held, as the PC keyboard service would have given it; other
/// keys come back unchanged. For terminals that send the same bytes with and
/// without a modifier, where another source tells that one is held.
KeyPair WithModifiers(KeyPair plain, uint8_t modifiers);

}  // namespace platform
