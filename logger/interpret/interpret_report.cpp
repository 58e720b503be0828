/*
 * Reads report words and combined report-and-serial words for the current QSO.
 * PlainReportIsReceived decides where a report without a mark goes: the marked form (S or Y for
 * sent, R or Z for received) goes to the other side. A false return means the word does not look
 * like a report, so other rules may try it. Once it looks like one it is used up, and it beeps
 * when it cannot be placed. Both store helpers show the old value on the previous row and then
 * check the time stamp.
 */
#include "logger/interpret/interpret_report.h"

#include <algorithm>

#include "core/model/field_text.h"
#include "core/model/rst.h"
#include "logger/entry/entry_rows.h"
#include "logger/interpret/current_qso.h"
#include "screen/keys.h"

namespace logger::interpret {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsTone(char c) { return c >= '7' && c <= '9'; }
bool IsReceivedMark(char c) { return c == 'R' || c == 'Z'; }
bool IsSentMark(char c) { return c == 'S' || c == 'Y'; }

/// R "1".."5" and S "1".."9": the start of every report.
bool StartsLikeReport(std::string_view word) {
  // For example "59", "579" and "59A012" pass, while "69" and "50" do not.
  return word.size() >= 2 && word[0] >= '1' && word[0] <= '5' && word[1] >= '1' && word[1] <= '9';
}

struct Suffixes {
  std::string_view letters;
  // A letter can be recognised as a suffix and still be refused, when allowed is false.
  bool allowed;
  bool Is(char c) const { return letters.find(c) != std::string_view::npos; }
};

Suffixes BandSuffixes(const BandSession& s) {
  return {s.entry.ReportSuffixes, s.entry.SuffixesAllowed};
}

void StoreReportSent(core::QsoRecord& q, BandSession& s, std::string_view report) {
  EntryState& e = s.entry;
  e.Previous.RstSent = ReportText(q.RstSent);
  Show(s, kRstSentColumn, kPreviousRow, e.Previous.RstSent, 3);
  q.RstSent = core::ParseRst(report);
  Show(s, kRstSentColumn, kCurrentRow, ReportText(q.RstSent), 3);
  e.RstSentGiven = true;
  StampTimeIfDue(s);
}

void StoreReportReceived(core::QsoRecord& q, BandSession& s, std::string_view report) {
  EntryState& e = s.entry;
  e.Previous.RstReceived = ReportText(q.RstReceived);
  Show(s, kRstReceivedColumn, kPreviousRow, e.Previous.RstReceived, 3);
  q.RstReceived = core::ParseRst(report);
  Show(s, kRstReceivedColumn, kCurrentRow, ReportText(q.RstReceived), 3);
  e.RstReceivedGiven = true;
  StampTimeIfDue(s);
}

}  // namespace

bool ReportWord(core::QsoRecord& q, BandSession& s, const std::string& word) {
  const size_t n = word.size();
  if (n < 2 || n > 4 || !StartsLikeReport(word)) return false;
  const Suffixes suffixes = BandSuffixes(s);
  const bool plainIsReceived = s.run.setup.PlainReportIsReceived;
  const int rstUsed = s.defaults.RSTUsed;

  // A report sent: with its mark when plain reports are received, else plain.
  std::string_view sent;
  // When plain reports are received, a sent report needs its mark: "59S" gives "59" and "599Y"
  // gives "599".
  if (plainIsReceived && (n == 3 || n == 4) && IsSentMark(word[n - 1])) {
    sent = std::string_view(word).substr(0, n - 1);
  } else if (!plainIsReceived &&
             (n == 2 || (n == 3 && (IsTone(word[2]) || suffixes.Is(word[2]))))) {
    sent = word;
  }
  if (!sent.empty()) {
    // Refused when reports are not used, or when the third character is a suffix the band does not
    // allow.
    const bool ok = rstUsed > 0 && (sent.size() == 2 || IsTone(sent[2]) ||
                                    (suffixes.Is(sent[2]) && suffixes.allowed));
    if (!ok) {
      screen::Beep(s.run.screen);
    } else {
      StoreReportSent(q, s, sent);
    }
    return true;
  }

  // Otherwise a report received.
  if (rstUsed == 0) {
    screen::Beep(s.run.screen);
    return true;
  }
  std::string_view received;
  // "59" and "59R" give "59", "59A" gives "59A" when suffixes are allowed, and "599R" gives "599".
  if (n == 2 || (n == 3 && IsReceivedMark(word[2]))) {
    received = std::string_view(word).substr(0, 2);
  } else if (n == 3 && suffixes.Is(word[2]) && suffixes.allowed) {
    received = word;
  } else if (n == 4 && IsReceivedMark(word[3]) &&
             (IsTone(word[2]) || (suffixes.Is(word[2]) && suffixes.allowed))) {
    received = std::string_view(word).substr(0, 3);
  }
  if (received.empty()) {
    screen::Beep(s.run.screen);
  } else {
    StoreReportReceived(q, s, received);
  }
  return true;
}

bool ReportSerialWord(core::QsoRecord& q, BandSession& s, const std::string& word) {
  const size_t n = word.size();
  if (n < 5 || n > 7 || !StartsLikeReport(word)) return false;
  const std::string_view w = word;
  const std::string_view last3 = w.substr(n - 3);
  // The last three characters must be digits and not "000", and the last four not "0000", so
  // "59000" is not taken.
  if (!std::all_of(last3.begin(), last3.end(), IsDigit) || last3 == "000" ||
      w.substr(n - 4) == "0000")
    return false;
  const Suffixes suffixes = BandSuffixes(s);
  const char c3 = word[2];
  if (!suffixes.Is(c3) && !IsDigit(c3)) return false;
  if (n == 7 && !suffixes.Is(c3) && !IsTone(c3)) return false;
  // Worked lengths: "59012" gives report "59" and serial "012"; "599012" (tone 9, longer than 5)
  // gives "599" and "012"; "59A012" gives "59A" and "012".
  const size_t reportLength = (suffixes.Is(c3) || (IsTone(c3) && n > 5)) ? 3 : 2;
  const std::string_view serial = w.substr(reportLength);
  // The serial number must be a number (a letter in its place gives it no value).
  if (!std::all_of(serial.begin(), serial.end(), IsDigit)) return false;

  // A suffix letter that the band does not allow refuses the whole word, like any other
  // report that cannot be placed.
  if (s.defaults.RSTUsed == 0 || s.defaults.QSOUsed == 0 ||
      (suffixes.Is(c3) && !suffixes.allowed)) {
    screen::Beep(s.run.screen);
    return true;
  }
  EntryState& e = s.entry;
  e.Previous.Serial = SerialText(q.QsoNoReceived);
  Show(s, kSerialColumn, kPreviousRow, e.Previous.Serial, 4);
  // The serial has at most four digits here, so "012" is stored as 12.
  q.QsoNoReceived = static_cast<int16_t>(std::stoi(std::string(serial)));
  Show(s, kSerialColumn, kCurrentRow, core::FormatSerial(q.QsoNoReceived, true), 4);
  e.SerialGiven = true;
  // The received report is stored after the serial, which also checks the time stamp.
  StoreReportReceived(q, s, w.substr(0, reportLength));
  return true;
}

}  // namespace logger::interpret
