#include "logger/tools/delete_qso.h"

#include <string>

#include "core/model/field_text.h"
#include "logger/edit/qso_edit_values.h"
#include "logger/edit/save_qso_edit.h"
#include "logger/start/ask_qso_number.h"
#include "screen/message_box.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kDeleteHelp = 1130;

/// The yes key of the configured answer keys.
char YesKey(const screen::Screen& scr) {
  const std::string& keys = scr.texts.YesNoKeys;
  return keys.empty() ? 'Y' : text::UpperChar(keys[0]);
}

}  // namespace

bool DeleteQso(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  if (s.log.QsoCount < 2) {
    screen::MessageBox(scr, true, screen::kNoticeScheme, "\x1b", "Delete QSO", "No QSO is logged",
                       "", kDeleteHelp);
    return false;
  }
  const int b = AskQsoNumber(scr, s.log, "Delete QSO", kDeleteHelp);
  if (b == 0) return false;
  // The number may have been given without asking (one QSO logged), and a
  // deleted QSO cannot come back: the operator confirms it by its callsign.
  const core::QsoRecord& q = s.log.Qso(b);
  const std::string line1 = "QSO " + core::FormatSerial(b, false) + "  " + q.Callsign.str();
  const char answer =
      screen::MessageBox(scr, true, screen::kQuestionScheme, scr.texts.YesNoKeys + "\x1b",
                         "Delete QSO", line1, "becomes an ERROR QSO", kDeleteHelp);
  if (answer != YesKey(scr)) return false;

  // An ERROR QSO keeps its date, time and sent number, so no serial sent on
  // the air shifts; the editor's save re-checks the log, sets the ODX and
  // writes the whole file.
  const QsoEditValues logged = EditValuesOf(s, b);
  QsoEditValues edited = logged;
  edited.Callsign = std::string(core::kErrorCall);
  return SaveQsoEdit(s, b, logged, edited);
}

}  // namespace logger
