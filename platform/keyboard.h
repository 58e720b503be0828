#pragma once
#include <cstdint>
#include <optional>

namespace platform {

/// A key as the logger sees it: ordinary keys give (blank, character),
/// extended keys give (scan code, 0), as the PC keyboard BIOS reported them.
struct KeyPair {
  char scan = ' ';
  char ch = ' ';
  bool operator==(const KeyPair&) const = default;
};

/// Modifier bits, as the PC shift state numbers them.
enum ModifierBits : uint8_t {
  kShiftHeld = 1,
  kCtrlHeld = 4,
  kAltHeld = 8,
};

/// Scan codes of the extended keys that the logger tests for.
namespace scan {
constexpr char kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
               kF9 = 67, kF10 = 68;
constexpr char kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
               kPgDn = 81, kIns = 82, kDel = 83;
constexpr char kShiftF1 = 84;  // .. Shift+F10 = 93
constexpr char kCtrlF1 = 94;   // .. Ctrl+F10 = 103
constexpr char kAltF1 = 104;   // .. Alt+F10 = 113
constexpr char kAlt1 = 120;    // .. Alt+0 = 129, Alt+- = 130, Alt+= = 131
}  // namespace scan

/// Tells which modifiers are held right now, where the terminal can know.
class ModifierSource {
 public:
  virtual ~ModifierSource() = default;
  /// The held set (ModifierBits), or nullopt when this source cannot tell.
  virtual std::optional<uint8_t> Held() = 0;
};

/// What else, besides a key, ends a wait for one.
struct WaitOptions {
  /// The steady-clock time (Clock::Milliseconds) at which to give up; none: wait for a key.
  std::optional<int64_t> deadlineMs = std::nullopt;
  /// The held modifiers the caller last saw: the wait ends as soon as they
  /// differ (a press or a release), where a source can tell. None: not watched.
  std::optional<uint8_t> modifiersSeen = std::nullopt;
};

/// The keyboard: key pairs decoded from the terminal, never blocking unless asked.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  /// Sleeps until a key is waiting, the watched modifiers change or the
  /// deadline passes, whichever comes first; true when a key is waiting.
  virtual bool WaitForKey(const WaitOptions& options) = 0;
  /// True when a key is waiting.
  virtual bool KeyAvailable() = 0;
  /// Waits for the next key.
  virtual KeyPair ReadKey() = 0;
  /// Modifiers that came with the last key read (ModifierBits), 0 for none.
  virtual uint8_t LastKeyModifiers() = 0;
  /// Modifiers held now, where a source can tell; nullopt otherwise.
  virtual std::optional<uint8_t> HeldModifiers() = 0;
};

}  // namespace platform
