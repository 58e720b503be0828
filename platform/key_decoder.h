#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/csi_params.h"
#include "platform/keyboard.h"

namespace platform {

/// A key as decoded from the terminal: the pair the logger reads and the
/// modifiers (ModifierBits) that came with it.
struct DecodedKey {
  KeyPair key;
  uint8_t modifiers = 0;
  bool operator==(const DecodedKey&) const = default;
};

/// Turns the bytes a terminal sends into the key pairs of a PC keyboard, as a
/// pure function of the bytes and the time they came. It knows the xterm,
/// tmux, GNU screen, rxvt and Linux console sequences, Alt as an ESC prefix,
/// UTF-8 text, and the kitty keyboard protocol (whose modifier presses and
/// releases feed KittyHeld instead of giving keys). A lone ESC is the Esc key
/// once kEscTimeoutMs pass without a following byte.
class KeyDecoder {
 public:
  struct Options {
    /// Bytes 0xA0-0xFF that are not UTF-8 are Alt+(byte - 0x80), as xterm
    /// sends Alt when it does not prefix ESC.
    bool eighthBitIsAlt = false;
    /// ESC [ 23 ~ and ESC [ 24 ~ are Shift+F1 and Shift+F2 (the Linux console
    /// and rxvt send F11 and F12 for them); otherwise they are F11 and F12,
    /// which the PC keyboard service never reported.
    bool shiftedFunctionKeysAsF11 = false;
  };
  static constexpr int64_t kEscTimeoutMs = 25;

  KeyDecoder() : KeyDecoder(Options{}) {}
  explicit KeyDecoder(Options options) : options_(options) {}

  /// Bytes that arrived at nowMs (steady milliseconds, never going back).
  void Feed(std::string_view bytes, int64_t nowMs);
  /// Lets time pass: what waited kEscTimeoutMs for more bytes is resolved.
  void Tick(int64_t nowMs);
  /// Milliseconds until Tick resolves what waits; -1 when nothing waits.
  int64_t MsUntilResolve(int64_t nowMs) const;

  bool HasKey() const { return !keys_.empty(); }
  /// The oldest decoded key not yet taken.
  std::optional<DecodedKey> Next();

  /// Modifiers held, from the kitty protocol's press and release events.
  uint8_t KittyHeld() const;
  /// The flags the terminal answered to the kitty protocol query (ESC [ ? u).
  std::optional<int> KittyFlagsReply() const { return kittyFlags_; }
  /// True once the terminal answered the device attributes request (ESC [ c).
  bool DeviceAttributesReplied() const { return deviceAttributes_; }

 private:
  enum class State { kGround, kEscape, kCsi, kLinuxFunction, kSs3, kUtf8 };

  void Process(uint8_t byte);
  void Resolve();
  void Ground(uint8_t byte);
  void Control(uint8_t byte);
  void StartUtf8(uint8_t lead);
  void Utf8(uint8_t byte);
  void DispatchCsi(uint8_t final);
  void DispatchSs3(uint8_t final);
  void DispatchKitty(std::string_view params);
  /// Follows the held modifiers of a kitty terminal; true when the event was
  /// a modifier key itself, which gives no key.
  bool TrackKittyModifiers(char32_t code, uint8_t modifiers, bool released);
  /// The key of a kitty key press: a named or keypad key, else its text.
  void EmitKittyKey(const std::vector<CsiField>& fields, char32_t code, uint8_t modifiers,
                    int bits);
  void EmitKittyText(const std::vector<CsiField>& fields, char32_t code, uint8_t modifiers,
                     int bits);
  void Emit(std::optional<KeyPair> key, uint8_t modifiers);
  void EmitChar(char32_t ch, uint8_t modifiers);
  uint8_t TakeAlt();

  Options options_;
  State state_ = State::kGround;
  bool altPrefix_ = false;
  std::string params_;  // parameter and intermediate bytes of a CSI or SS3 sequence
  bool paramsOverflow_ = false;
  char32_t utf8Value_ = 0;
  int utf8Missing_ = 0;
  int utf8Length_ = 0;
  uint8_t utf8Lead_ = 0;
  int64_t lastByteMs_ = 0;
  uint8_t kittySides_ = 0;  // left and right Shift, Ctrl, Alt held
  std::optional<int> kittyFlags_;
  bool deviceAttributes_ = false;
  std::deque<DecodedKey> keys_;
};

}  // namespace platform
