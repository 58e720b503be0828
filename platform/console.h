#pragma once
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

namespace platform {

class TtySession;
class CursesTerminal;
class TtyKeyboard;

/// The real terminal, keyboard and speaker of the logger, opened together the
/// first time any of them is used: a program that only prints a refusal and
/// ends never touches the terminal. Without a terminal it ends the program
/// with a message, since nothing can be shown or typed.
class Console : public Terminal, public Keyboard, public Speaker {
 public:
  explicit Console(Clock& clock);
  ~Console() override;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void Show(const PageCells& page, int cursorX, int cursorY, bool cursorVisible) override;
  void Redraw() override;
  void Suspend() override;
  void Resume() override;

  bool WaitForKey(const WaitOptions& options) override;
  bool KeyAvailable() override;
  KeyPair ReadKey() override;
  uint8_t LastKeyModifiers() override;
  std::optional<uint8_t> HeldModifiers() override;

  void Tone(int hz) override;
  void Off() override;

 private:
  void Open();

  Clock& clock_;
  bool opened_ = false;
  // Opened in this order and closed in the reverse one.
  std::unique_ptr<TtySession> session_;
  std::unique_ptr<CursesTerminal> terminal_;
  std::unique_ptr<TtyKeyboard> keyboard_;
  std::unique_ptr<Speaker> speaker_;
};

}  // namespace platform
