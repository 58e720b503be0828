/*
 * Reads and rewrites the QSL marks of the QSOs in slots 1..n and prints address labels. All three
 * functions use the same filter, Worked. It skips empty slots, removed QSOs and ERROR-status QSOs,
 * but duplicates are kept. The labels are built only for QSOs marked Q.
 */
#include "core/model/qsl_marks.h"

#include "core/model/band_table.h"
#include "core/model/mode_name.h"
#include "core/model/rst.h"
#include "text/text_helpers.h"

namespace core {
namespace {

bool Worked(const QsoRecord& q) {
  // A 'D' (duplicate) QSO passes this test and is counted like a valid one.
  return !q.Callsign.empty() && !q.IsRemoved() && q.Status() != 'E';
}

}  // namespace

QslCounts CountQslMarks(const BandLog& log, int n) {
  QslCounts c;
  for (int slot = 1; slot <= n; ++slot) {
    const QsoRecord& q = log.Qso(slot);
    if (!Worked(q)) continue;
    switch (q.QslMark()) {
      case ' ':
        ++c.none;
        break;
      case 'Q':
        ++c.toSend;
        break;
      case 'S':
        ++c.sent;
        break;
      case 'R':
        ++c.received;
        break;
      // The other letters that QslMark can return, '\' and 'X', fall here.
      default:
        ++c.other;
    }
  }
  return c;
}

int SetQslMarks(BandLog& log, int n, char from, char to) {
  int changed = 0;
  for (int slot = 1; slot <= n; ++slot) {
    QsoRecord& q = log.Qso(slot);
    // When from is ' ', every unmarked worked QSO is changed. A to letter that SetQslMark does not
    // know clears the mark, but the QSO is still counted as changed.
    if (!Worked(q) || q.QslMark() != from) continue;
    q.SetQslMark(to);
    ++changed;
  }
  return changed;
}

std::string QslLabels(const BandLog& log, const TestDefaults& defaults, int n) {
  std::string out;
  for (int slot = 1; slot <= n; ++slot) {
    const QsoRecord& q = log.Qso(slot);
    if (!Worked(q) || q.QslMark() != 'Q') continue;
    // Date 20050704 is split below into 2005-07-04.
    const std::string date = std::to_string(q.Date);
    std::string mode(ModeNameOf(q.Mode()));
    // This trims the trailing blanks: "CW/CW  " becomes "CW/CW". For mode 0, every character is a
    // blank, find_last_not_of gives npos, and npos + 1 wraps to 0, so the text becomes empty.
    mode.erase(mode.find_last_not_of(' ') + 1);
    out += "To: " + q.Callsign.str() + "\r\n";
    out +=
        "Confirming our QSO with " + defaults.OwnCall.str() + " " + defaults.OwnWWL.str() + "\r\n";
    out += date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2) + " " +
           text::PadNumber(q.Time, '0', 4, true) + " UTC  " + BandName(log.Band) + "  " + mode +
           "\r\n";
    out += "RST " + FormatRst(q.RstSent, false) + "  WWL " + q.Wwl.str() + "  QSO " +
           std::to_string(SentSerial(log, slot)) + "\r\n\r\n";
  }
  return out;
}

}  // namespace core
