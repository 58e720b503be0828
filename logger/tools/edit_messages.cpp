/*
 * Edits the ten message names and six CW texts on one form. It works on a copy in MessageTexts and
 * moves a text field over FormFields with Up and Down, wrapping at the ends, until Enter or Esc.
 * Enter with a change copies the texts into setup and writes every MessageName and CwMessage key
 * through SaveIniKeys. A failed write is warned of only when the disk-space guard has not already
 * cancelled. The screen is saved before the form and restored after it.
 */
#include "logger/tools/edit_messages.h"

#include <array>
#include <string>
#include <vector>

#include "logger/tools/ini_keys.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kMessagesHelp = 1150;
constexpr char kEnter = 13, kEsc = 27;
constexpr int kNameWidth = 5;
constexpr int kTextWidth = 65;
constexpr int kNameColumn = 5;
constexpr int kTextColumn = 11;
constexpr int kFirstMessageRow = 2;
constexpr int kButtonRow = 13;
// Only messages 5..10 have CW texts, stored at cw[message-5]. Messages 1..4 show their voice file
// in that column instead.
constexpr int kFirstCwMessage = 5;

/// What a name or text may hold: whatever can be shown, but "!", which
/// would start a comment in MIRVAK.INI and cut the text there.
std::string MessageCharacters() {
  std::string allowed;
  // Printable ASCII 32..126, without '!', leaves 94 characters.
  for (int c = 32; c <= 126; ++c) {
    if (c != '!') allowed += static_cast<char>(c);
  }
  return allowed;
}

/// The form's fields in the order Up and Down walk them: each message's
/// name, and after the names of messages 5..10 their CW texts.
struct Field {
  int message;  ///< 1..10
  bool isText;
};

// Gives 16 fields: the names of messages 1..4, then name and text in pairs for 5..10. Index 4 is
// name 5 and index 5 is text 5, so five Downs from the first name reach the text of message 5.
std::vector<Field> FormFields() {
  std::vector<Field> fields;
  for (int message = 1; message <= 10; ++message) {
    fields.push_back({message, false});
    if (message >= kFirstCwMessage) fields.push_back({message, true});
  }
  return fields;
}

struct MessageTexts {
  std::array<std::string, 10> names;
  std::array<std::string, 6> cw;

  // Returns a reference so that TextField edits the copy in place. For message 7 the text is cw[2]
  // and the name is names[6].
  std::string& Of(const Field& f) {
    return f.isText ? cw[static_cast<size_t>(f.message - kFirstCwMessage)]
                    : names[static_cast<size_t>(f.message - 1)];
  }
};

void DrawForm(screen::Screen& scr, const SetupValues& setup, MessageTexts& texts) {
  screen::OpenWindow(scr, 2, 4, 79, 18, scr.colours.MenuText, scr.colours.MenuBackground,
                     "Stored messages");
  screen::WriteAt(scr, 2, 1, "No Name  Text");
  // The fields are drawn on DialogText as their background, so they stand out from the menu text.
  const uint8_t fg = scr.colours.MenuText, bg = scr.colours.DialogText;
  for (const Field& f : FormFields()) {
    const int row = kFirstMessageRow + f.message - 1;
    if (!f.isText) {
      screen::WriteAt(scr, 2, row, text::PadNumber(f.message, ' ', 2, true));
      screen::DrawField(scr, kNameColumn, row, fg, bg, kNameWidth, texts.Of(f));
    } else {
      screen::DrawField(scr, kTextColumn, row, fg, bg, kTextWidth, texts.Of(f));
    }
  }
  // Messages 1..4 get a read-only line in the text column, cut to the field's 65 columns.
  for (int message = 1; message < kFirstCwMessage; ++message) {
    const std::string& file = setup.VoiceMessages[static_cast<size_t>(message - 1)];
    const std::string voice = "voice: " + (file.empty() ? std::string("no file") : file);
    screen::WriteAt(scr, kTextColumn, kFirstMessageRow + message - 1, voice.substr(0, kTextWidth));
  }
  screen::WriteAt(scr, 2, kButtonRow,
                  "\x18\x19-field   \x11\xC4\xD9-OK   ESC-" + scr.texts.EscButtonWord);
}

// Writes all sixteen keys, not only the changed ones: MessageName1..10 and CwMessage5..10, the CW
// numbers offset by kFirstCwMessage.
core::KeyLineValues MessageKeys(const SetupValues& setup) {
  core::KeyLineValues keys;
  for (size_t i = 0; i < setup.MessageNames.size(); ++i) {
    keys.push_back({"MessageName" + std::to_string(i + 1), setup.MessageNames[i]});
  }
  for (size_t i = 0; i < setup.CwMessages.size(); ++i) {
    keys.push_back({"CwMessage" + std::to_string(i + kFirstCwMessage), setup.CwMessages[i]});
  }
  return keys;
}

}  // namespace

void EditMessages(BandSession& s, char) {
  screen::Screen& scr = s.run.screen;
  SetupValues& setup = s.run.setup;
  // Setup stays untouched while editing, so Esc and an unchanged form can simply leave.
  MessageTexts texts{setup.MessageNames, setup.CwMessages};
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  DrawForm(scr, setup, texts);

  const std::vector<Field> fields = FormFields();
  const std::string allowed = MessageCharacters();
  size_t at = 0;
  platform::KeyPair left;
  for (;;) {
    const Field& f = fields[at];
    const int row = kFirstMessageRow + f.message - 1;
    left = screen::TextField(
        scr, f.isText ? kTextColumn : kNameColumn, row, texts.Of(f),
        {.width = f.isText ? kTextWidth : kNameWidth, .allowed = allowed, .help = kMessagesHelp});
    if (left.ch == kEnter || left.ch == kEsc) break;
    // With 16 fields, Down from index 15 gives (15+1)%16 = 0 and Up from 0 gives (0+15)%16 = 15,
    // the last CW text. Any other key returned by the field keeps the same field.
    if (left.ch == 0 && left.scan == platform::scan::kDown) at = (at + 1) % fields.size();
    if (left.ch == 0 && left.scan == platform::scan::kUp)
      at = (at + fields.size() - 1) % fields.size();
  }
  screen::CursorOff(scr);
  screen::RestoreScreen(scr, copy);
  if (left.ch == kEsc) return;
  // An unchanged form writes nothing to MIRVAK.INI.
  if (texts.names == setup.MessageNames && texts.cw == setup.CwMessages) return;

  // The new texts serve at once, written or not.
  setup.MessageNames = texts.names;
  // Setup is updated before the write, so the new texts are used even when the file cannot be
  // written.
  setup.CwMessages = texts.cw;
  const platform::WriteResult written = SaveIniKeys(s.run, MessageKeys(setup));
  // When DialogCancelled is set, the disk-space guard has already reported on screen, so no second
  // message is shown.
  if (!written.ok && !s.run.DialogCancelled) {
    screen::MessageBox(scr, true, screen::kWarningScheme, "\x1b", scr.texts.AlertTitle,
                       "MIRVAK.INI not written", written.error.substr(0, 30), kMessagesHelp);
  }
}

}  // namespace logger
