#include "platform/tty_keyboard.h"

#include <linux/tiocl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// The kitty protocol's own modifier events, as the decoder collected them.
class KittyModifierSource : public ModifierSource {
 public:
  explicit KittyModifierSource(const KeyDecoder& decoder) : decoder_(decoder) {}
  std::optional<uint8_t> Held() override { return decoder_.KittyHeld(); }

 private:
  const KeyDecoder& decoder_;
};

// The Linux virtual console's shift state (TIOCLINUX, subcode 6): its bits
// are those of the PC: Shift 1, Ctrl 4, Alt 8.
class ConsoleModifierSource : public ModifierSource {
 public:
  explicit ConsoleModifierSource(int fd) : fd_(fd) {}
  std::optional<uint8_t> Held() override {
    char state = TIOCL_GETSHIFTSTATE;
    if (::ioctl(fd_, TIOCLINUX, &state) != 0) return std::nullopt;
    return static_cast<uint8_t>(state & (kShiftHeld | kCtrlHeld | kAltHeld));
  }
  static bool Works(int fd) {
    char state = TIOCL_GETSHIFTSTATE;
    return ::ioctl(fd, TIOCLINUX, &state) == 0;
  }

 private:
  int fd_;
};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::unique_ptr<TtyKeyboard> TtyKeyboard::Open(TtySession& session, Clock& clock,
                                               const Settings& settings, std::string& error) {
  KeyDecoder::Options options;
  const std::string& term = settings.terminalType;
  const bool xtermLike = StartsWith(term, "xterm");
  options.eighthBitIsAlt = xtermLike;
  options.shiftedFunctionKeysAsF11 = term == "linux" || StartsWith(term, "rxvt");
  if (!session.EnterRaw()) {
    error = "the terminal refuses raw key input";
    return nullptr;
  }
  std::unique_ptr<TtyKeyboard> keyboard(new TtyKeyboard(session, clock, options));
  // xterm: Alt as an ESC prefix rather than the eighth bit (saved and put back at the end).
  if (xtermLike) session.AddModeStrings("\x1b[?1036s\x1b[?1036h", "\x1b[?1036r");
  keyboard->AskTerminal(settings.queryTimeoutMs);
  if (ConsoleModifierSource::Works(session.InputFd())) {
    keyboard->console_ = true;
    keyboard->polledSources_ = true;
    keyboard->sources_.push_back(std::make_unique<ConsoleModifierSource>(session.InputFd()));
  }
  return keyboard;
}

TtyKeyboard::TtyKeyboard(TtySession& session, Clock& clock, KeyDecoder::Options options)
    : session_(session), clock_(clock), decoder_(options) {}

TtyKeyboard::~TtyKeyboard() { session_.LeaveRaw(); }

void TtyKeyboard::AddModifierSource(std::unique_ptr<ModifierSource> source) {
  sources_.push_back(std::move(source));
  polledSources_ = true;
}

// Asks for the kitty protocol's flags, then for the device attributes, which
// every terminal answers: when that answer comes first, there is no kitty.
void TtyKeyboard::AskTerminal(int timeoutMs) {
  session_.Write("\x1b[?u\x1b[c");
  const int64_t deadline = clock_.Milliseconds() + timeoutMs;
  while (!decoder_.KittyFlagsReply() && !decoder_.DeviceAttributesReplied()) {
    const int64_t left = deadline - clock_.Milliseconds();
    if (left <= 0 || !Pump(static_cast<int>(left))) break;
  }
  if (decoder_.KittyFlagsReply()) {
    kitty_ = true;
    session_.AddModeStrings("\x1b[>" + std::to_string(kKittyFlags) + "u", "\x1b[<u");
    sources_.insert(sources_.begin(), std::make_unique<KittyModifierSource>(decoder_));
  }
}

bool TtyKeyboard::Pump(int timeoutMs) {
  const int fd = session_.InputFd();
  int wait = timeoutMs;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, wait);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return true;
    if ((p.revents & POLLIN) == 0) return false;  // hang-up or error with nothing to read
    char buffer[512];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) return false;
    decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)), clock_.Milliseconds());
    wait = 0;  // take what else is there, without waiting
  }
}

void TtyKeyboard::Sleep(int timeoutMs) {
  pollfd p[2] = {{session_.InputFd(), POLLIN, 0}, {resize_.Fd(), POLLIN, 0}};
  const nfds_t count = resize_.Fd() >= 0 ? 2 : 1;
  // Interrupted by a signal: its handler has done its part (the resize one
  // wrote to its pipe), and the caller looks again.
  if (::poll(p, count, timeoutMs) <= 0) return;
  if (count == 2 && (p[1].revents & POLLIN) != 0 && resize_.Take() && waitHandler_) waitHandler_();
}

bool TtyKeyboard::KeyAvailable() {
  if (hungUp_) return true;
  if (!Pump(0) && !decoder_.HasKey()) {
    hungUp_ = true;
    if (hangupHandler_) {
      hangupHandler_();
    } else {
      ::raise(SIGHUP);
    }
    return true;
  }
  decoder_.Tick(clock_.Milliseconds());
  if (dropKeys_ && decoder_.HasKey() && dropKeys_()) {
    while (decoder_.HasKey()) decoder_.Next();
  }
  return decoder_.HasKey();
}

bool TtyKeyboard::WaitForKey(const WaitOptions& options) {
  for (;;) {
    if (KeyAvailable()) return true;
    if (options.modifiersSeen && HeldModifiers().value_or(0) != *options.modifiersSeen)
      return false;
    // Asking took in what the terminal sent meanwhile: a key there must not wait out the sleep.
    if (decoder_.HasKey()) continue;
    const int64_t now = clock_.Milliseconds();
    int64_t timeout = -1;
    const auto until = [&timeout](int64_t ms) {
      if (timeout < 0 || ms < timeout) timeout = ms;
    };
    if (options.deadlineMs) {
      if (now >= *options.deadlineMs) return false;
      until(*options.deadlineMs - now);
    }
    // A lone ESC is a key only once the rest of a sequence has had time to come.
    const int64_t resolve = decoder_.MsUntilResolve(now);
    if (resolve >= 0) until(resolve + 1);
    if (options.modifiersSeen && polledSources_) until(kModifierPollMs);
    Sleep(static_cast<int>(std::min<int64_t>(timeout, INT32_MAX)));
  }
}

KeyPair TtyKeyboard::ReadKey() {
  WaitForKey({});
  if (!decoder_.HasKey()) {
    // The terminal is gone and the program goes on: Esc leads out of every dialog.
    lastModifiers_ = 0;
    return KeyPair{' ', 27};
  }
  DecodedKey key = *decoder_.Next();
  if (console_ && key.modifiers == 0) {
    // The console sends the same bytes for F1 and Ctrl+F1; its shift state tells them apart.
    for (auto& source : sources_) {
      if (auto held = source->Held()) {
        key.key = WithModifiers(key.key, *held);
        key.modifiers = *held;
        break;
      }
    }
  }
  lastModifiers_ = key.modifiers;
  return key.key;
}

std::optional<uint8_t> TtyKeyboard::HeldModifiers() {
  Pump(0);  // kitty reports presses and releases as input: take them in first
  for (auto& source : sources_) {
    if (auto held = source->Held()) return held;
  }
  return std::nullopt;
}

}  // namespace platform
