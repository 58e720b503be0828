#pragma once
#include <string>

#include "core/model/band_log.h"
#include "core/model/test_defaults.h"

namespace core {

/// The QSL marks as the post-contest QSL service reads them: "Q" a card is
/// to be sent, "S" it was sent, "R" one was received; "X" and "\" are the
/// operator's own marks and are left alone.
struct QslCounts {
  int none = 0;
  int toSend = 0;    ///< "Q"
  int sent = 0;      ///< "S"
  int received = 0;  ///< "R"
  int other = 0;     ///< "X" and "\"
  bool operator==(const QslCounts&) const = default;
};

/// The worked QSOs (not ERROR, not removed) of slots 1..n by their mark.
QslCounts CountQslMarks(const BandLog& log, int n);

/// Gives every worked QSO of slots 1..n whose mark is from the mark to
/// (" " for none); the number of QSOs changed.
int SetQslMarks(BandLog& log, int n, char from, char to);

/// The address labels of the worked QSOs of slots 1..n marked "Q", one block
/// of lines per QSO and a blank line after each, CR LF lines.
std::string QslLabels(const BandLog& log, const TestDefaults& defaults, int n);

}  // namespace core
