/*
 * The one-cell field editors of forms. Each loops drawing its cell with DrawField in field
 * colours, reading a key and showing F1 help, until a leaving key comes; it then writes the final
 * cell again and returns that key. YesNoField reuses ChoiceField with the choices "YN" and
 * converts the int flag both ways.
 */
#include "screen/choice_fields.h"

#include <optional>

#include "screen/fields.h"
#include "screen/help_display.h"
#include "screen/keys.h"
#include "screen/line_edit.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace screen {
namespace {

constexpr char kEnter = 13, kEsc = 27;

bool IsF1(platform::KeyPair key) { return key.ch == 0 && key.scan == platform::scan::kF1; }

}  // namespace

platform::KeyPair DigitField(Screen& s, int x, int y, uint8_t min, uint8_t max, uint16_t help,
                             uint8_t& value) {
  platform::KeyPair key;
  for (;;) {
    DrawField(s, x, y, s.colours.DialogText, s.colours.HighlightText, 1,
              std::string(1, static_cast<char>('0' + value % 10)));
    FlushKeyboard(s);
    key = ReadKeyPair(s);
    // Any digit is stored at once. Up and Down leave only when min <= value <= max, and Esc always
    // leaves, so with 1..5 a typed 7 keeps the user in the field.
    if (key.ch >= '0' && key.ch <= '9') value = static_cast<uint8_t>(key.ch - '0');
    if (IsF1(key)) HelpKey(s, help);
    if (key.ch == kEsc || (line_edit::IsUpOrDown(key) && value >= min && value <= max)) break;
  }
  WriteAt(s, x, y, std::string(1, static_cast<char>('0' + value % 10)));
  return key;
}

platform::KeyPair ChoiceField(Screen& s, int x, int y, std::string_view choices, uint16_t help,
                              char& value) {
  choices = choices.substr(0, 20);
  // No key yet on the first pass: a blank that one choice set holds must not
  // overwrite the value just by entering the field.
  std::optional<char> last;
  platform::KeyPair key;
  for (;;) {
    // The upper-cased key is taken only when it is one of the choices; with " QRSX\" an r sets R
    // and a z changes nothing. Enter does not leave this field.
    if (last && *last != 0 && choices.find(*last) != std::string_view::npos) value = *last;
    DrawField(s, x, y, s.colours.DialogText, s.colours.HighlightText, 1, std::string(1, value));
    key = ReadKeyPair(s);
    last = text::UpperChar(key.ch);
    if (IsF1(key)) HelpKey(s, help);
    if (key.ch == kEsc || line_edit::IsUpOrDown(key)) break;
  }
  WriteAt(s, x, y, std::string(1, value));
  return key;
}

platform::KeyPair YesNoField(Screen& s, int x, int y, uint16_t help, int& flag) {
  char value = text::YesNoChar(flag);
  const platform::KeyPair key = ChoiceField(s, x, y, "YN", help, value);
  // Only Y gives 1.
  flag = value == 'Y' ? 1 : 0;
  return key;
}

platform::KeyPair ButtonField(Screen& s, int x, int y, uint16_t help) {
  static constexpr std::string_view kButton = "\x11\xC4\xD9";
  CursorOff(s);
  DrawField(s, x, y, s.colours.DialogText, s.colours.HighlightText, 3, kButton);
  platform::KeyPair key;
  do {
    FlushKeyboard(s);
    key = ReadKeyPair(s);
    // F1 opens help only for a nonzero context.
    if (IsF1(key) && help != 0) HelpKey(s, help);
  } while (key.ch != kEnter && key.ch != kEsc && !line_edit::IsUpOrDown(key));
  WriteAt(s, x, y, kButton);
  return key;
}

}  // namespace screen
