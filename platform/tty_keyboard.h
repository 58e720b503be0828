#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"
#include "platform/resize_signal.h"
#include "platform/tty_session.h"

namespace platform {

/// The keyboard of a terminal: raw bytes from the session's input, decoded
/// into PC key pairs. Held modifiers come from the first source that can tell:
/// the kitty keyboard protocol when the terminal has it, else the Linux
/// console's shift state, else nothing (the logger then goes by the modifiers
/// that come with each key).
class TtyKeyboard : public Keyboard {
 public:
  struct Settings {
    /// The terminal type ($TERM): xterm-like terminals get Alt as an ESC
    /// prefix, the Linux console and rxvt their F-key forms.
    std::string terminalType;
    /// How long to wait for the terminal to answer the kitty protocol query.
    int queryTimeoutMs = 300;
  };

  /// Puts the session into raw mode and asks the terminal what it can do.
  /// nullptr and a reason when the terminal refuses raw mode.
  static std::unique_ptr<TtyKeyboard> Open(TtySession& session, Clock& clock,
                                           const Settings& settings, std::string& error);
  ~TtyKeyboard() override;
  TtyKeyboard(const TtyKeyboard&) = delete;
  TtyKeyboard& operator=(const TtyKeyboard&) = delete;

  bool WaitForKey(const WaitOptions& options) override;
  bool KeyAvailable() override;
  KeyPair ReadKey() override;
  uint8_t LastKeyModifiers() override { return lastModifiers_; }
  std::optional<uint8_t> HeldModifiers() override;

  /// Called when the window changed size while the keyboard waits, so the
  /// screen can follow at once.
  void SetWaitHandler(std::function<void()> handler) { waitHandler_ = std::move(handler); }
  /// While this says true (the window is too small to show the page), keys
  /// are read and dropped: nothing may act that the operator cannot see.
  void SetDropKeysWhile(std::function<bool()> drop) { dropKeys_ = std::move(drop); }
  /// Called when the terminal is gone (hang-up); by default the program ends
  /// as on SIGHUP, with the terminal modes put back. Should the handler
  /// return, every later key is Esc.
  void SetHangupHandler(std::function<void()> handler) { hangupHandler_ = std::move(handler); }
  /// A further source of held modifiers, asked after those found at start.
  void AddModifierSource(std::unique_ptr<ModifierSource> source);

  bool KittyProtocol() const { return kitty_; }

  /// How often a wait that watches the modifiers asks a source that sends
  /// no events (the Linux console): a held key shows its layer within this.
  static constexpr int kModifierPollMs = 50;
  /// Flags asked of a kitty terminal: disambiguate, report releases,
  /// alternate keys, all keys as escape codes (so modifier keys are
  /// reported too), and the text of each key.
  static constexpr int kKittyFlags = 31;

 private:
  TtyKeyboard(TtySession& session, Clock& clock, KeyDecoder::Options options);
  void AskTerminal(int timeoutMs);
  /// Reads what waits (up to timeoutMs for the first byte); false on hang-up.
  bool Pump(int timeoutMs);
  /// One poll() on the terminal and the resize signal, for up to timeoutMs
  /// (-1: no limit); runs the wait handler when the window changed size.
  void Sleep(int timeoutMs);

  TtySession& session_;
  Clock& clock_;
  KeyDecoder decoder_;
  bool kitty_ = false;
  bool console_ = false;        // the Linux console tells held modifiers
  bool polledSources_ = false;  // a source that must be asked, as no event comes
  bool hungUp_ = false;
  uint8_t lastModifiers_ = 0;
  std::vector<std::unique_ptr<ModifierSource>> sources_;
  std::function<void()> waitHandler_;
  std::function<void()> hangupHandler_;
  std::function<bool()> dropKeys_;
  ResizeSignal resize_;
};

}  // namespace platform
