/*
 * Runs the test-defaults form. DrawForm paints the frame and, inside a window, every prompt with
 * its value, the list-file mark and the key line; EditTestDefaults then works field by field. Each
 * pass first lets the method warning correct the record, then moves the focus by the key that left
 * the previous field, and hands the field to defaults::EditField, until Enter or Esc is pressed.
 * Afterwards MinQSOPoints is forced to 1, a confirmed change may be normalised and then saved or
 * taken back, and the saved screen is restored.
 */
#include "logger/defaults/test_defaults_editor.h"

#include "core/files/test_defaults_file.h"
#include "core/model/band_table.h"
#include "logger/defaults/defaults_fields.h"
#include "logger/defaults/method_warning.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr char kEnter = 13, kEsc = 27;
constexpr char kGeneral = ' ', kRecalc = 'R';
constexpr uint16_t kQuestionHelp = 0;

/// The frame over the work area, and every row of the form in the window
/// inside it.
void DrawForm(screen::Screen& s, const DefaultsFiles& files, char band,
              const core::TestDefaults& d) {
  const uint8_t fg = s.colours.ScreenText, bg = s.colours.ScreenBackground;
  screen::ClearWorkArea(s);
  s.TextColor(fg);
  s.TextBackground(bg);
  screen::DrawFrame(s, 4, 1, 77, 24, 2, fg, bg, TestDefaultsEditorTitle(band));
  // The window at (5,3)-(76,24) inside the frame makes form row n page row n + 2, so field numbers
  // double as row numbers.
  s.Window(5, 3, 76, 24);
  for (int field = defaults::kFirstField; field <= defaults::kLastValueField; ++field) {
    screen::WriteAt(s, defaults::kPromptColumn, field,
                    defaults::FieldPrompt(field) + defaults::FieldValueText(d, field));
  }
  screen::WriteAt(s, defaults::kListFileMarkColumn, defaults::kOptionalExchangeTypeField,
                  defaults::ListFileMark(files.disk, files.homeDirectory, d));
  // Row 22 holds the key hints; row 21 stays empty.
  screen::WriteAt(s, 4, defaults::kOkField,
                  "\x1E            \x1F            ESC-" + s.texts.EscButtonWord);
  screen::WriteAt(s, 53, defaults::kOkField, "F1-\x11\xC4\xD9-OK");
}

/// The question after a change in confirming mode; the answer is a key of
/// YesNoKeys or Esc.
char AskToSave(screen::Screen& s) {
  std::string keys = s.texts.YesNoKeys;
  // Esc is accepted besides the yes/no keys, so the question can be dismissed without choosing.
  keys += kEsc;
  return screen::MessageBox(s, false, screen::kQuestionScheme, keys, "Default changed",
                            "Default test parameters", "changed, save changes?", kQuestionHelp);
}

}  // namespace

std::string TestDefaultsEditorTitle(char band) {
  if (band == kGeneral) return "General test defaults";
  if (band == kRecalc) return "Recalc test parameters";
  // A band letter is uppercased before its name is looked up, so 'a' and 'A' give the same title.
  return core::BandName(text::UpperChar(band)) + " test defaults";
}

TestDefaultsEdit EditTestDefaults(screen::Screen& s, const DefaultsFiles& files, char band,
                                  core::TestDefaults& defaults,
                                  const TestDefaultsEditorOptions& options) {
  // The recalculation form never asks to save, whatever the options say.
  const bool confirm = options.confirm && band != kRecalc;
  // Copy kept for the change test and for the No answer.
  const core::TestDefaults before = defaults;
  screen::ScreenCopy screenCopy = screen::SaveScreen(s);
  DrawForm(s, files, band, defaults);

  const defaults::FieldContext context{files.disk, files.homeDirectory, options.okMarkHelp};
  int field = options.firstField;
  // A first field outside 1..22, or the empty row 21, falls back to the OK mark, or to field 1
  // while no own callsign is set; e.g. firstField 0 with an empty call starts on field 1.
  if (field < defaults::kFirstField || field > defaults::kOkField ||
      field == defaults::kOkField - 1)
    field = defaults.OwnCall.empty() ? defaults::kFirstField : defaults::kOkField;
  // The key that left the previous field moves the focus; at first none has.
  platform::KeyPair left;
  for (;;) {
    // Runs before every field, so a method typed against the locator rules is changed to 2 as soon
    // as its field is left.
    defaults::WarnOfUnsuitableMethod(s, defaults);
    // Only keys with ch 0 move the focus; FieldStep steps by their scan code within 1..22, and the
    // tests show Up from the OK mark reaching 20 and Down reaching 1.
    if (left.ch == 0)
      screen::FieldStep(defaults::kFirstField, defaults::kOkField, left.scan, field);
    left = defaults::EditField(s, context, defaults, field);
    if (left.ch == kEnter || left.ch == kEsc) break;
  }

  screen::CursorOff(s);
  // Set on every close, whether by Enter or Esc.
  defaults.MinQSOPoints = 1;
  TestDefaultsEdit edit{.closedWithEnter = left.ch == kEnter};
  // MinQSOPoints has no field: only what the form shows counts as a change.
  auto sameFields = [&before](core::TestDefaults now) {
    now.MinQSOPoints = before.MinQSOPoints;
    return now == before;
  };
  // Asks only in confirming mode, after Enter, and when some shown field differs.
  if (confirm && edit.closedWithEnter && !sameFields(defaults)) {
    core::NormaliseTestDefaults(defaults);
    const char answer = AskToSave(s);
    // The empty check guards the index; the first YesNoKeys key, uppercased, means yes.
    if (!s.texts.YesNoKeys.empty() && answer == text::UpperChar(s.texts.YesNoKeys[0])) {
      // ' ' stays the general file; a band letter is uppercased.
      const char fileBand = band == kGeneral ? kGeneral : text::UpperChar(band);
      edit.saved = core::SaveTestDefaults(s, files.disk, files.homeDirectory, fileBand, defaults,
                                          files.setupBands, files.testDefaultsPerBand,
                                          files.dialogCancelled);
    } else if (answer != kEsc) {
      // Any answer other than yes and Esc restores the values from before the form; MinQSOPoints
      // is set to 1 again because before may hold another value.
      defaults = before;
      defaults.MinQSOPoints = 1;
    }
  }
  // Computed after a possible restore, so No reports no change while Esc still reports one.
  edit.changed = !sameFields(defaults);
  screen::RestoreScreen(s, screenCopy);
  return edit;
}

}  // namespace logger
