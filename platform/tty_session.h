#pragma once
#include <memory>
#include <string>
#include <string_view>

struct termios;

namespace platform {

/// The terminal that the screen and the keyboard share: its file descriptors,
/// the modes it had when the program started, and the raw key mode. Whatever
/// happens (a return, exit(), a fatal signal), the terminal gets its old modes back.
///
/// Create it first, then the curses terminal, then the keyboard; they go in
/// the reverse order, so the keyboard undoes its modes while the screen is still
/// on the alternate screen where it set them.
class TtySession {
 public:
  /// Uses standard input and output when they are terminals, else /dev/tty.
  /// nullptr and a reason when there is no terminal.
  static std::unique_ptr<TtySession> Open(std::string& error);
  /// A terminal opened by the caller (tests use a pseudo-terminal); the file
  /// descriptors stay the caller's.
  TtySession(int inFd, int outFd);
  ~TtySession();
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  int InputFd() const { return inFd_; }
  int OutputFd() const { return outFd_; }

  /// Key input byte by byte: no echo, no line editing, no signals from Ctrl+C
  /// or Ctrl+Z, no flow control, and CR stays CR (so Ctrl+M is 13). Output
  /// settings are left as they are (curses owns them). Then writes the
  /// registered enter strings. False when the terminal refuses the mode.
  bool EnterRaw();
  /// Writes the leave strings (when raw) and puts back the modes found at start.
  void LeaveRaw();
  bool IsRaw() const { return raw_; }

  /// Terminal modes that belong to the raw mode (the kitty keyboard protocol,
  /// xterm's Alt handling): `enter` is written now when raw and on every later
  /// EnterRaw, `leave` on LeaveRaw and on any exit, in the reverse order.
  void AddModeStrings(std::string enter, std::string leave);
  /// What to write to the terminal when the program dies on a signal, after
  /// the leave strings (curses gives its "leave the alternate screen" here).
  void SetEmergencyText(std::string_view text);

  /// Writes bytes to the terminal, going on after short writes.
  void Write(std::string_view bytes);

 private:
  friend struct TtySessionRescue;
  void RebuildRescueText();
  void RestoreForExit();  // async-signal-safe

  int inFd_;
  int outFd_;
  int ownedFd_ = -1;
  bool raw_ = false;
  bool haveOriginal_ = false;
  std::unique_ptr<termios> original_;
  std::string enter_;
  std::string leave_;
  std::string emergency_;
  // What RestoreForExit writes; filled outside signal handlers only.
  char rescue_[512] = {};
  volatile size_t rescueLength_ = 0;
};

}  // namespace platform
