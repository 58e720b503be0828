#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/qso_record.h"
#include "logger/entry/band_session.h"

// The rules of the word interpretation, shared by its files; the rest of the logger
// uses interpret_word.h.

namespace logger::interpret {

// Columns of the current QSO's fields on the entry rows (main window).
inline constexpr int kDateColumn = 3;
inline constexpr int kTimeColumn = 12;
inline constexpr int kCallColumn = 18;
inline constexpr int kRstSentColumn = 33;
inline constexpr int kSerialSentColumn = 37;
inline constexpr int kRstReceivedColumn = 42;
inline constexpr int kSerialColumn = 46;
inline constexpr int kExchangeColumn = 51;
inline constexpr int kWwlColumn = 58;
inline constexpr int kKmColumn = 67;
inline constexpr int kBearingColumn = 74;
inline constexpr int kQslColumn = 78;

/// The QSO being typed (slot QsoCount).
core::QsoRecord& Current(BandSession& s);
/// The number of logged QSOs (QsoCount - 1).
int LoggedCount(const BandSession& s);
/// The last logged QSO; nullptr when none is logged.
const core::QsoRecord* LastLogged(const BandSession& s);
int TodayUtc(BandSession& s);
int NowUtc(BandSession& s);

/// Writes text padded with blanks to width at (x, row) of the main window, blinking
/// when asked, in the current colours.
void Show(BandSession& s, int x, int row, std::string_view text, size_t width,
          bool blinking = false);
/// The texts of the fields as the entry rows show them.
std::string TimeText(const core::QsoRecord& q);
std::string ReportText(int code);
std::string SerialText(int number);
/// Writes every field of the current QSO on its row.
void ShowCurrentQso(BandSession& s);

/// Missing date and time from the clock, or from the last logged QSO.
void TakeMissingDateTime(BandSession& s, bool fromClock);
/// Turns the current QSO into an error QSO, which may be stored as it is.
void MakeErrorQso(BandSession& s);

// The rules, each given a word that it takes.
void QslMarkWord(BandSession& s, const std::string& restOfLine);
void ExchangeWord(BandSession& s, const std::string& exchange);
void DateWord(BandSession& s, const std::string& word);
void TimeWord(BandSession& s, const std::string& word);
bool IsSerialWord(const BandSession& s, const std::string& word);
void SerialWord(BandSession& s, const std::string& word);
/// False when the word is no locator, or is to be taken as a report after all.
bool LocatorWord(BandSession& s, const std::string& word);
/// False when the word has no report form.
bool ReportWord(BandSession& s, const std::string& word);
/// False when the word is not a report and serial number together.
bool ReportSerialWord(BandSession& s, const std::string& word);
/// A single character that edits the callsign's parts.
void CallPartCharacter(BandSession& s, char c, std::string& restOfLine);
/// Portable parts and suffix corrections, callsigns and the keyer words.
void CallWord(BandSession& s, const std::string& word, std::string& restOfLine);

}  // namespace logger::interpret
