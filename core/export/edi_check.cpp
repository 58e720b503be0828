/*
 * Checks an EDI text the way contest robots do and gives the faults with 1-based line numbers.
 * EdiChecker splits the text into lines once, and Run then makes its passes in a fixed order:
 * first line, header keys, header values, the [QSORecords;N] line, QSO lines, and finally the
 * count, CQSOP and END checks. The header pass fills keyLine_ and values_, and the value pass sets
 * tDate_. The QSO pass reads all of these, so the order of the calls in Run matters. Faults found
 * out of line order are sorted by line at the end.
 */
#include "core/export/edi_check.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/export/edi_writer.h"
#include "core/export/export_bands.h"
#include "core/geography/callsign_check.h"
#include "core/geography/locator.h"
#include "text/text_helpers.h"
#include "text/validation.h"

namespace core {
namespace {

// The number of ';'-separated fields a QSO line must have, which means 14 semicolons.
constexpr size_t kQsoFields = 15;
constexpr size_t kKeyCount = kEdiHeaderKeys.size();

// Splits on LF and drops one CR before it, so CR LF and LF files split alike. A final line end
// adds no empty line, but a blank line before it stays: "a\n\n" gives {"a", ""}. Empty text gives
// no lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// There is always at least one field, and n semicolons give n+1 fields: "a;;b" gives {"a", "",
// "b"}.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t end = line.find(';', start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

// Empty text is not a number, so an empty points field fails.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Callers pass only AllDigits text. If from_chars fails, for example with more digits than long
// long holds, value keeps its 0.
long long Number(std::string_view digits) {
  long long value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Gives the key's position in kEdiHeaderKeys by exact, case-sensitive comparison, or -1 for a key
// not in the table.
int KeyIndex(std::string_view key) {
  for (size_t i = 0; i < kKeyCount; ++i) {
    if (kEdiHeaderKeys[i] == key) return static_cast<int>(i);
  }
  return -1;
}

// The two dates of a TDate value; nothing when it is not of the form.
struct TDateRange {
  bool ok = false;
  long long first = 0;
  long long last = 0;
};

// "20050704;20050705" gives ok with both numbers. Since both parts are 8 digits, the string
// comparison first > last orders them like the dates. Equal dates pass, but a backwards range
// fails.
TDateRange ParseTDate(std::string_view value) {
  const size_t semicolon = value.find(';');
  if (semicolon == std::string_view::npos) return {};
  const std::string_view first = value.substr(0, semicolon);
  const std::string_view last = value.substr(semicolon + 1);
  if (first.size() != 8 || last.size() != 8 || !AllDigits(first) || !AllDigits(last) ||
      !text::ValidDateText(first) || !text::ValidDateText(last) || first > last) {
    return {};
  }
  return {true, Number(first), Number(last)};
}

class EdiChecker {
 public:
  explicit EdiChecker(std::string_view text) : lines_(SplitLines(text)) {}

  std::vector<EdiFault> Run() {
    if (lines_.empty() || lines_[0] != kEdiFirstLine) {
      Fault(1, "first line is not " + std::string(kEdiFirstLine));
    }
    size_t i = CheckHeader(1);
    CheckHeaderValues();
    i = FindQsoRecords(i);
    // QSO lines are checked only when a [QSORecords; line was found.
    if (i < lines_.size()) CheckQsoRecords(i);
    std::stable_sort(faults_.begin(), faults_.end(),
                     [](const EdiFault& a, const EdiFault& b) { return a.line < b.line; });
    return faults_;
  }

 private:
  void Fault(size_t lineNumber, std::string text) {
    faults_.push_back({static_cast<int>(lineNumber), std::move(text)});
  }

  // Header lines run up to the first section line; gives its index.
  size_t CheckHeader(size_t i) {
    int lastIndex = -1;
    // The header ends at the first line starting with '['. Missing keys are reported at that line,
    // or at the line after the last one when there is none.
    for (; i < lines_.size() && !lines_[i].starts_with('['); ++i) {
      const std::string_view line = lines_[i];
      if (line.empty()) {
        Fault(i + 1, "blank line in the header");
        continue;
      }
      const size_t equals = line.find('=');
      if (equals == std::string_view::npos) {
        Fault(i + 1, "header line without \"=\"");
        continue;
      }
      const std::string_view key = line.substr(0, equals);
      const int index = KeyIndex(key);
      if (index < 0) continue;  // robots pass over keys they do not know
      const size_t k = static_cast<size_t>(index);
      if (keyLine_[k] != 0) {
        Fault(i + 1, std::string(key) + " given twice");
        continue;
      }
      // lastIndex keeps the highest index seen so far, so only a key that comes after a later key
      // is flagged. After swapping PCall and PWWLo, PCall is the one flagged. The key is still
      // recorded.
      if (index < lastIndex) Fault(i + 1, std::string(key) + " out of order");
      lastIndex = std::max(lastIndex, index);
      keyLine_[k] = i + 1;
      // The value is everything after the first '='. A key given twice keeps its first value.
      values_[k] = line.substr(equals + 1);
    }
    for (size_t k = 0; k < kKeyCount; ++k) {
      if (keyLine_[k] == 0) Fault(i + 1, std::string(kEdiHeaderKeys[k]) + " missing");
    }
    return i;
  }

  // Both lookups are called only with names from kEdiHeaderKeys, so KeyIndex never gives -1 here.
  // A line of 0 means the key was absent.
  size_t LineOf(std::string_view key) const { return keyLine_[static_cast<size_t>(KeyIndex(key))]; }
  std::string_view ValueOf(std::string_view key) const {
    return values_[static_cast<size_t>(KeyIndex(key))];
  }

  void CheckHeaderValues() {
    // Each value is checked only when its key is present, since an absent key already has its
    // "missing" fault. A bad or absent TDate leaves tDate_.ok false, which turns off the QSO date
    // range check.
    if (LineOf("TDate") != 0) {
      tDate_ = ParseTDate(ValueOf("TDate"));
      if (!tDate_.ok) Fault(LineOf("TDate"), "TDate is not YYYYMMDD;YYYYMMDD");
    }
    if (LineOf("PWWLo") != 0) {
      // The locator is upper-cased first, so lower-case letters pass.
      const std::string wwl = text::UpperText(ValueOf("PWWLo"));
      if (wwl.size() != 6 || !IsNormalWwl(wwl)) {
        Fault(LineOf("PWWLo"), "PWWLo is not a 6-character locator");
      }
    }
    if (LineOf("PBand") != 0 && BandOfEdiName(ValueOf("PBand")) == ' ') {
      Fault(LineOf("PBand"), "PBand is not a known band: " + std::string(ValueOf("PBand")));
    }
  }

  size_t FindQsoRecords(size_t i) {
    for (; i < lines_.size(); ++i) {
      // Lines between the header and this line, such as [Remarks] and its text, are passed over.
      if (lines_[i].starts_with("[QSORecords;")) return i;
    }
    // When the line is not found, i ends at lines_.size(), so Run skips the QSO check.
    Fault(lines_.size() + 1, "no [QSORecords;N] line");
    return i;
  }

  void CheckQsoRecords(size_t head) {
    const std::string_view headLine = lines_[head];
    // The count sits between the 12 characters of "[QSORecords;" and the closing bracket:
    // "[QSORecords;8]" gives "8". "[QSORecords;]" gives an empty count, and AllDigits rejects it.
    const std::string_view count = headLine.substr(12, headLine.size() - 13);
    const bool countOk = headLine.ends_with(']') && AllDigits(count);
    if (!countOk) Fault(head + 1, "[QSORecords;N] without a number");

    long long points = 0;
    bool pointsKnown = true;
    size_t i = head + 1;
    for (; i < lines_.size() && !lines_[i].starts_with("[END;"); ++i) {
      // The call comes first in the && so that every line is checked even after a line whose
      // points failed.
      pointsKnown = CheckQsoLine(i, points) && pointsKnown;
    }
    // Every line between the two section lines counts, malformed ones included.
    const long long qsoLines = static_cast<long long>(i - head - 1);
    if (countOk && Number(count) != qsoLines) {
      Fault(head + 1, "[QSORecords;" + std::string(count) + "] but " + std::to_string(qsoLines) +
                          " QSO lines");
    }
    // CQSOP is compared only when every line's points were added. Otherwise the sum would be
    // partial and would give a false fault.
    if (LineOf("CQSOP") != 0 && pointsKnown) {
      const std::string_view claimed = ValueOf("CQSOP");
      if (!AllDigits(claimed) || Number(claimed) != points) {
        Fault(LineOf("CQSOP"), "CQSOP is " + std::string(claimed) + ", the QSO points add up to " +
                                   std::to_string(points));
      }
    }
    if (i == lines_.size()) {
      Fault(i + 1, "no [END;...] line");
    } else if (i + 1 < lines_.size()) {
      Fault(i + 2, "lines after [END;...]");
    }
  }

  // Gives whether the line's points could be added.
  bool CheckQsoLine(size_t i, long long& points) {
    const size_t lineNumber = i + 1;
    const std::vector<std::string_view> f = SplitFields(lines_[i]);
    // A wrong field count stops all further checks of the line and leaves its points out, which
    // disables the CQSOP comparison.
    if (f.size() != kQsoFields) {
      Fault(lineNumber, std::to_string(f.size()) + " fields, 15 expected");
      return false;
    }
    const std::string_view date = f[0];
    // The YYMMDD date is validated as 20YYMMDD.
    if (date.size() != 6 || !AllDigits(date) || !text::ValidDateText("20" + std::string(date))) {
      Fault(lineNumber, "date " + std::string(date) + " is not YYMMDD");
    } else if (tDate_.ok) {
      // Takes the century from TDate's first date and adds the 6 digits: 20050704 gives 20000000,
      // and 20000000 + 050705 gives 20050705, which is then range-checked.
      const long long full = tDate_.first / 1000000 * 1000000 + Number(date);
      if (full < tDate_.first || full > tDate_.last) {
        Fault(lineNumber, "date " + std::string(date) + " outside TDate");
      }
    }
    if (f[1].size() != 4 || !AllDigits(f[1]) || !text::ValidTimeText(f[1])) {
      Fault(lineNumber, "time " + std::string(f[1]) + " is not HHMM");
    }
    const std::string call = text::UpperText(f[2]);
    // "ERROR" is the call EdiQsoLine writes for an error QSO, so it is let through.
    if (call != "ERROR" && !IsValidCallsign(call)) {
      Fault(lineNumber, "callsign " + std::string(f[2]) + " is not valid");
    }
    const std::string wwl = text::UpperText(f[9]);
    // The locator may be empty, a form IsShortWwl accepts, or 6 characters that IsNormalWwl
    // accepts. "JO31ZZ" fails.
    if (!wwl.empty() && !IsShortWwl(wwl) && !(wwl.size() == 6 && IsNormalWwl(wwl))) {
      Fault(lineNumber, "locator " + std::string(f[9]) + " is not valid");
    }
    if (!AllDigits(f[10])) {
      Fault(lineNumber, "points " + std::string(f[10]) + " are not a number");
      return false;
    }
    points += Number(f[10]);
    return true;
  }

  std::vector<std::string_view> lines_;
  std::vector<EdiFault> faults_;
  // Holds the 1-based line of each header key, 0 when absent. values_ holds views into the
  // caller's text, which must outlive the checker.
  std::array<size_t, kKeyCount> keyLine_{};
  std::array<std::string_view, kKeyCount> values_{};
  TDateRange tDate_;
};

}  // namespace

// The checker is a temporary, so the text's views stay valid for the whole of Run.
std::vector<EdiFault> CheckEdiText(std::string_view text) { return EdiChecker(text).Run(); }

std::string FaultLine(const EdiFault& fault) {
  return "Line " + std::to_string(fault.line) + ": " + fault.text;
}

}  // namespace core
