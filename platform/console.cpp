/*
 * Puts the tty session, the curses screen, the tty keyboard and a speaker behind one object that
 * opens them all on the first call that needs output or input. Calls that only undo or query state
 * do nothing, or return 0 or nullopt, until that has happened. If any part fails to open, the
 * process ends with a message on stderr.
 */
#include "platform/console.h"

#include <cstdio>
#include <cstdlib>

#include "platform/curses_terminal.h"
#include "platform/system_speaker.h"
#include "platform/tty_keyboard.h"
#include "platform/tty_session.h"

namespace platform {
namespace {

[[noreturn]] void NoTerminal(const std::string& why) {
  std::fprintf(stderr, "Mirvak needs a terminal of at least 80 x 25: %s\n", why.c_str());
  std::exit(1);
}

}  // namespace

Console::Console(Clock& clock) : clock_(clock) {}

// Resets in the reverse order of opening, because the curses terminal keeps a reference to the
// session, which must outlive it.
Console::~Console() {
  speaker_.reset();
  keyboard_.reset();
  terminal_.reset();
  session_.reset();
}

void Console::Open() {
  if (opened_) return;
  opened_ = true;
  std::string error;
  session_ = TtySession::Open(error);
  if (!session_) NoTerminal(error);
  terminal_ = CursesTerminal::Open(*session_, error);
  if (!terminal_) NoTerminal(error);
  const char* type = std::getenv("TERM");
  keyboard_ = TtyKeyboard::Open(*session_, clock_, {type != nullptr ? type : ""}, error);
  if (!keyboard_) NoTerminal(error);
  // While the keyboard waits for input it checks the window size, and it discards keys while the
  // notice asking for a bigger window is shown.
  keyboard_->SetWaitHandler([this] { terminal_->CheckSize(); });
  keyboard_->SetDropKeysWhile([this] { return terminal_->TooSmall(); });
  speaker_ = OpenSystemSpeaker(session_->OutputFd());
}

void Console::Show(const PageCells& page, int cursorX, int cursorY, bool cursorVisible) {
  Open();
  terminal_->Show(page, cursorX, cursorY, cursorVisible);
}

void Console::Redraw() {
  if (opened_) terminal_->Redraw();
}

void Console::Suspend() {
  if (opened_) terminal_->Suspend();
}

void Console::Resume() {
  if (opened_) terminal_->Resume();
}

bool Console::WaitForKey(const WaitOptions& options) {
  Open();
  return keyboard_->WaitForKey(options);
}

bool Console::KeyAvailable() {
  Open();
  return keyboard_->KeyAvailable();
}

KeyPair Console::ReadKey() {
  Open();
  return keyboard_->ReadKey();
}

uint8_t Console::LastKeyModifiers() { return opened_ ? keyboard_->LastKeyModifiers() : 0; }

std::optional<uint8_t> Console::HeldModifiers() {
  return opened_ ? keyboard_->HeldModifiers() : std::nullopt;
}

void Console::Tone(int hz) {
  Open();
  speaker_->Tone(hz);
}

void Console::Off() {
  if (opened_) speaker_->Off();
}

}  // namespace platform
