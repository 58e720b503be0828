#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/qso_record.h"
#include "logger/entry/band_session.h"

// The QSO being typed (slot QsoCount of the band log): where its fields stand
// on the entry rows, how they are shown, and the steps that fill several of
// them at once. Shared by the word rules.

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
/// Writes every field of the current QSO q on its row.
void ShowCurrentQso(const core::QsoRecord& q, BandSession& s);

/// Missing date and time of q from the clock, or from the last logged QSO.
void TakeMissingDateTime(core::QsoRecord& q, BandSession& s, bool fromClock);
/// Turns q into an error QSO, which may be stored as it is.
void MakeErrorQso(core::QsoRecord& q, BandSession& s);

}  // namespace logger::interpret
