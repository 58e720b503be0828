#pragma once
// The editing keys shared by the text and number fields.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace screen::line_edit {

/// Marks in a field's end cells when its text goes on beyond them.
inline constexpr char kMoreLeft = '\xAE';   // «
inline constexpr char kMoreRight = '\xAF';  // »

/// Which part of a text a field shows. A field whose text can be longer
/// than its cells scrolls sideways; a field of three or more cells then
/// marks the ends beyond which text lies, in the end cells.
struct FieldView {
  int width = 0;  ///< the cells of the field
  int limit = 0;  ///< the longest text it takes
  int first = 1;  ///< the place in the text of the character in the first cell
};

/// Backspace: deletes before the cursor, except in the last place of a full
/// field (limit characters), where the cursor stands on the last character
/// and deletes it.
void Backspace(std::string& text, int& pos, int limit);

/// F1, F3, Home, Left, Right, End and Del; other extended keys do nothing.
void ExtendedKey(Screen& s, char scan, uint16_t help, std::string& text, int& pos);

/// The character typed at pos: in overwrite mode it replaces the one there.
void Type(Screen& s, char c, std::string& text, int& pos);

/// Cut to width, draw in the field colours and put the cursor at pos (at most width).
void Show(Screen& s, int x, int y, int width, std::string& text, int& pos);

/// Cut to the view's limit, move the view so that the cursor at pos (at most
/// the limit) stands inside it, draw it in the field colours and put the
/// cursor there.
void Show(Screen& s, int x, int y, FieldView& view, std::string& text, int& pos);

/// The cells a view shows of text: the text itself when it lies wholly in
/// the view from its start, otherwise exactly width cells with the marks.
std::string Cells(const FieldView& view, std::string_view text);

inline bool IsUpOrDown(platform::KeyPair key) {
  return key.ch == 0 && (key.scan == platform::scan::kUp || key.scan == platform::scan::kDown);
}

}  // namespace screen::line_edit
