#include "logger/keyer/cw_message.h"

#include <algorithm>
#include <string>

#include "core/keyer/message_expansion.h"
#include "core/keyer/morse.h"
#include "logger/entry/entry_loop.h"
#include "logger/keyer/keyer_link.h"
#include "logger/keyer/keyer_wait.h"
#include "logger/keyer/ptt.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kMaxTransmissions = 26;
constexpr int kEsc = 27;

/// The "CW message" window and the keying of one expanded message, with its
/// repetitions. Every wait runs on one time line, so the units keep their
/// length however long the port and the screen take.
class CwSender {
 public:
  CwSender(BandSession& s, int number, std::string text, int repeatSeconds)
      : s_(s),
        scr_(s.run.screen),
        number_(number),
        text_(std::move(text)),
        repeat_(repeatSeconds) {}

  void Run() {
    screen::ScreenCopy copy = screen::SaveScreen(scr_);
    DrawWindow();
    for (int sent = 1;; ++sent) {
      Transmission();
      if (stopped_ || repeat_ == 0 || sent >= kMaxTransmissions) break;
      if (!CountDown()) break;
    }
    screen::RestoreScreen(scr_, copy);
  }

 private:
  int UnitMs() const { return 6000 / s_.KeyerSpeed; }

  void DrawWindow() {
    const screen::ColourSet& c = scr_.colours;
    screen::OpenWindow(scr_, 2, 8, 77, 15, c.MenuText, c.MenuBackground, "CW message");
    const std::string head = "Playing message " + text::NumberText(number_) + " at ";
    speedColumn_ = 4 + static_cast<int>(head.size());
    screen::WriteAt(scr_, 4, 2, head + text::NumberText(s_.KeyerSpeed) + " LPM :");
    screen::WriteAt(scr_, 4, 6,
                    "+ QRQ                       - QRS                         ESC-" +
                        scr_.texts.EscButtonWord);
    screen::WriteAt(scr_, 4, 4, text_);
  }

  /// Waits ms more on the time line.
  void Wait(int ms) {
    due_ += ms;
    WaitUntil(scr_, due_);
  }

  /// A key typed during the last unit: "+" and "-" change the speed, Esc
  /// ends the sending; any other key is dropped.
  void TakeKey() {
    if (!scr_.keyboard.KeyAvailable()) return;
    const platform::KeyPair key = screen::ReadKeyPair(scr_);
    int speed = s_.KeyerSpeed;
    if (key.ch == '+' && speed < kMaxKeyerSpeed) speed += kKeyerSpeedStep;
    if (key.ch == '-' && speed > kMinKeyerSpeed) speed -= kKeyerSpeedStep;
    if (key.ch == '+' || key.ch == '-') {
      s_.KeyerSpeed = static_cast<uint8_t>(speed);
      screen::WriteAt(scr_, speedColumn_, 2, text::NumberText(speed) + " LPM : ");
      scr_.Refresh();
    }
    if (key.ch == kEsc) stopped_ = true;
  }

  /// The key to `down`, when it is not there already. False (and the
  /// sending stopped) when the port failed.
  bool Key(bool down) {
    if (s_.run.keyerKeyDown == down) return true;
    if (SetKey(s_, down)) return true;
    Fail();
    return false;
  }

  /// A write that failed: everything off, as far as the port still listens.
  void Fail() {
    stopped_ = true;
    failed_ = true;
  }

  /// One transmission: PTT, the characters unit by unit with the caret
  /// under the one being sent, PTT off.
  void Transmission() {
    due_ = scr_.clock.Milliseconds();
    if (!SetPtt(s_, true)) Fail();
    if (!failed_) Wait(s_.run.setup.PttLeadTime);
    for (size_t k = 0; k < text_.size() && !stopped_; ++k) {
      screen::WriteAt(scr_, 3 + static_cast<int>(k), 5, " ^");
      scr_.Refresh();
      for (char unit : core::MorsePattern(text_[k])) {
        if (!Key(unit == 'X')) break;
        Wait(UnitMs());
        TakeKey();
        if (stopped_) break;
      }
      if (failed_) break;
      Key(false);
      if (!stopped_ && k + 1 < text_.size()) Wait(3 * UnitMs());
    }
    if (failed_) {
      SetKey(s_, false);
      SetPtt(s_, false);
      screen::Beep(scr_);
      return;
    }
    Wait(s_.run.setup.PttTailTime);
    if (!SetPtt(s_, false)) {
      failed_ = stopped_ = true;
      screen::Beep(scr_);
    }
  }

  /// The pause before the next transmission, the seconds left shown; false
  /// when Esc ended it.
  bool CountDown() {
    scr_.GotoXY(1, 5);
    scr_.ClrEol();
    const int64_t start = scr_.clock.Milliseconds();
    const int64_t end = start + repeat_ * 1000 - 10;
    for (;;) {
      const int64_t elapsed = scr_.clock.Milliseconds() - start;
      if (start + elapsed >= end) break;
      screen::WriteAt(scr_, 71, 2, text::NumberText(repeat_ - static_cast<int>(elapsed / 1000)));
      scr_.Refresh();
      const int64_t nextSecond = start + (elapsed / 1000 + 1) * 1000;
      if (WaitForKeyUntil(scr_, std::min(nextSecond, end)) &&
          screen::ReadKeyPair(scr_).ch == kEsc) {
        stopped_ = true;
        break;
      }
    }
    screen::WriteAt(scr_, 71, 2, " ");
    return !stopped_;
  }

  BandSession& s_;
  screen::Screen& scr_;
  int number_;
  std::string text_;
  int repeat_;
  int speedColumn_ = 0;
  int64_t due_ = 0;
  bool stopped_ = false;
  bool failed_ = false;
};

}  // namespace

void SendCwMessage(BandSession& s, char key, int qsoSlot) {
  const SetupValues& setup = s.run.setup;
  const int number = static_cast<uint8_t>(key) - platform::scan::kCtrlF1 + 1;
  if (number < 5 || number > 10 || !IsKeyingPort(setup.KeyerPort)) return;
  const std::string& message = setup.CwMessages[static_cast<size_t>(number - 5)];
  if (message.empty()) return;

  qsoSlot = std::clamp(qsoSlot, 0, core::kLastQsoSlot);
  int speed = s.KeyerSpeed;
  int repeat = 0;
  const std::string text = core::ExpandMessage(message,
                                               {.qso = s.log.Qso(qsoSlot),
                                                .qsoSlot = qsoSlot,
                                                .defaults = s.defaults,
                                                .skipIfMissing = setup.SkipIfMissing},
                                               speed, repeat);
  s.KeyerSpeed = static_cast<uint8_t>(speed);
  if (text.empty()) return;
  if (setup.KeyerKind == 3) {
    SendKeyerLinkPayload(
        s, "1;" + text + ";" + text::NumberText(speed) + ";" + text::NumberText(repeat));
    return;
  }
  if (s.run.keyerPort == nullptr) {
    screen::Beep(s.run.screen);  // the device could not be opened
    return;
  }
  CwSender(s, number, text, repeat).Run();
}

}  // namespace logger
