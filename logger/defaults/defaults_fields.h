#pragma once
// The fields of the test-defaults form: where each sits, its prompt, how it
// is edited and what it takes to leave it.
#include <cstdint>
#include <functional>
#include <string>

#include "core/model/test_defaults.h"
#include "platform/disk.h"
#include "platform/keyboard.h"
#include "screen/screen.h"

namespace logger::defaults {

inline constexpr int kFirstField = 1;
inline constexpr int kLastValueField = 20;
/// The Enter mark of the bottom line; the row above it is never a field.
inline constexpr int kOkField = 22;
/// Where prompts and values start, in the form's window.
inline constexpr int kPromptColumn = 4;
inline constexpr int kValueColumn = 56;
inline constexpr int kOptionalExchangeTypeField = 9;
inline constexpr int kCalcMethodField = 13;
/// Where the list-file mark of the exchange type stands on its row.
inline constexpr int kListFileMarkColumn = 64;
/// The help of the form as a whole, F1 on the OK mark when its owner gives none.
inline constexpr uint16_t kEditorHelp = 300;

/// The prompt of field 1..20, the value following it.
std::string FieldPrompt(int field);
/// The help topic of field 1..20.
uint16_t FieldHelp(int field);
/// The value of field 1..20 as the form shows it.
std::string FieldValueText(const core::TestDefaults& d, int field);

/// "(file)" when the exchange type names a list file of the home directory,
/// else six blanks.
std::string ListFileMark(platform::Disk& disk, const std::string& homeDirectory,
                         const core::TestDefaults& d);

/// What editing a field needs besides the record.
struct FieldContext {
  platform::Disk& disk;
  const std::string& homeDirectory;
  /// F1 on the OK mark.
  const std::function<void()>& okMarkHelp;
};

/// Edits field 1..20 or the OK mark until it is left: Up and Down only while
/// the field's rule holds, Esc always, Enter only on the OK mark. Esc from a
/// field whose rule does not hold gives the field back the value it had when
/// it was entered. Gives the key that left it.
platform::KeyPair EditField(screen::Screen& s, const FieldContext& context, core::TestDefaults& d,
                            int field);

}  // namespace logger::defaults
