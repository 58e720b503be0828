// The set-up component's steps of a contest start: the band's settings, the
// log comment and the operator.
#include <algorithm>
#include <string>

#include "core/files/band_settings.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "setup/mirvak_setup.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

constexpr uint16_t kCommentHelp = 20;
constexpr uint16_t kOperatorHelp = 21;
constexpr int kCommentWidth = 40;
constexpr int kOperatorWidth = 6;
constexpr char kEnter = 13, kEsc = 27;

// Every character that can be shown, except "!": the data file's reader takes
// "!" as the start of a remark, so a comment holding one would come back cut.
std::string CommentCharacters() {
  std::string allowed;
  for (int c = 32; c <= 254; ++c) {
    if (c != '!' && c != 127) allowed += static_cast<char>(c);
  }
  return allowed;
}

constexpr std::string_view kCallCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";

// The line under a one-field form: the Enter and Esc keys.
void WriteFormKeys(screen::Screen& s, int row) {
  screen::WriteAt(s, 3, row, "\x11\xC4\xD9-OK   ESC-" + s.texts.EscButtonWord);
}

/// The operator of the log's last QSO, when that entry of the list holds a
/// callsign; -1 for a log without QSOs.
int LastQsoOperator(const logger::SetupBandView& band) {
  const int top = std::min<int>(band.QsoCount, static_cast<int>(band.Qsos.size()) - 1);
  for (int slot = top; slot >= 1; --slot) {
    const core::QsoRecord& q = band.Qsos[static_cast<size_t>(slot)];
    if (q.Callsign.empty() || q.IsRemoved()) continue;
    const int index = q.OperatorIndex();
    if (index >= core::kOperatorCount) return -1;
    return band.Operators[static_cast<size_t>(index)].empty() ? -1 : index;
  }
  return -1;
}

}  // namespace

void MirvakSetup::BeforeEntry() {
  if (band_ == nullptr) return;
  band_->bandSettings = core::LoadBandSettings(run_.disk, run_.HomeDirectory, band_->Band);
}

void MirvakSetup::AskComment(std::string& comment) {
  screen::Screen& s = run_.screen;
  screen::ScreenCopy copy = screen::SaveScreen(s);
  screen::OpenWindow(s, 16, 9, 62, 15, s.colours.MenuText, s.colours.MenuBackground,
                     "Contest comment");
  screen::WriteAt(s, 3, 2, "Comment of this contest log:");
  WriteFormKeys(s, 5);
  const std::string allowed = CommentCharacters();
  std::string text = comment.substr(0, kCommentWidth);
  platform::KeyPair key;
  do {
    key = screen::TextField(s, 3, 3, text,
                            {.width = kCommentWidth, .allowed = allowed, .help = kCommentHelp});
  } while (key.ch != kEnter && key.ch != kEsc);
  screen::RestoreScreen(s, copy);
  if (key.ch == kEsc) {
    run_.DialogCancelled = true;
    return;
  }
  comment = text::TrimChars(" ", text);
}

void MirvakSetup::ChooseOperator(const std::string& ownRawCall, uint8_t& currentOperator) {
  if (band_ == nullptr) return;
  auto& operators = band_->Operators;
  // The own call is operator 0 of a new log.
  if (operators[0].empty()) operators[0] = ownRawCall;
  if (currentOperator >= operators.size()) currentOperator = 0;
  // A continued log goes on with the operator of its last QSO, unless an
  // operator comes with the call (a band change of a multiband contest).
  const int last = LastQsoOperator(*band_);
  if (last >= 0 && currentOperator == 0) currentOperator = static_cast<uint8_t>(last);

  screen::Screen& s = run_.screen;
  screen::ScreenCopy copy = screen::SaveScreen(s);
  screen::OpenWindow(s, 24, 9, 57, 15, s.colours.MenuText, s.colours.MenuBackground, "Operator");
  screen::WriteAt(s, 3, 2, "Operator callsign:");
  screen::WriteAt(s, 3, 3, "(own call " + ownRawCall + ")");
  WriteFormKeys(s, 5);
  std::string text = operators[currentOperator].empty() ? ownRawCall.substr(0, kOperatorWidth)
                                                        : operators[currentOperator].str();
  for (;;) {
    const platform::KeyPair key = screen::TextField(s, 22, 2, text,
                                                    {.width = kOperatorWidth,
                                                     .allowed = kCallCharacters,
                                                     .slashAllowed = true,
                                                     .upper = true,
                                                     .help = kOperatorHelp});
    if (key.ch == kEsc) break;
    if (key.ch != kEnter) continue;
    const std::string call = text::TrimChars(" ", text);
    if (call.empty()) {
      currentOperator = 0;
      break;
    }
    size_t index = 0;
    while (index < operators.size() && operators[index].view() != call) ++index;
    if (index == operators.size()) {
      // A new operator takes the first free place of the list.
      index = 0;
      while (index < operators.size() && !operators[index].empty()) ++index;
      if (index == operators.size()) {
        screen::Beep(s);  // the list is full: choose one of its operators
        continue;
      }
      operators[index] = call;
    }
    currentOperator = static_cast<uint8_t>(index);
    break;
  }
  screen::RestoreScreen(s, copy);
}

// A multiband contest keeps nothing in the component yet.
void MirvakSetup::MultibandPrepare() {}
void MirvakSetup::MultibandKeep() {}

}  // namespace setup
