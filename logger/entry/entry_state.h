#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/geography/callsign_parts.h"

namespace logger {

/// What the log window shows.
enum class LogViewKind : char {
  kLastQsos = 'Q',
  kDxccs = 'D',
  kSquares = 'W',
  kExchanges = 'O',
  kCallCheck = 'C',
  kCallDatabase = 'F',
};

/// The values the current QSO held before the last word changed them, shown
/// on the row below it.
struct PreviousValues {
  std::string Time, Callsign, RstSent, RstReceived, Serial, Exchange, Wwl;
};

/// The state of one QSO entry loop: created when the loop starts, read and
/// changed by the word interpretation, the checks, editing, find and the
/// function-key layers. The current QSO itself is slot QsoCount of the band log.
struct EntryState {
  std::string EntryLine;     ///< the input line, at most 40 characters
  uint8_t EntryCursor = 20;  ///< screen column of the cursor, 20..59

  // Which parts of the current QSO are present.
  bool DateGiven = false;
  bool TimeGiven = false;
  bool CallGiven = false;
  bool RstSentGiven = false;
  bool RstReceivedGiven = false;
  bool SerialGiven = false;
  bool WwlGiven = false;
  bool ExchangeGiven = false;

  bool ClockStamped = false;  ///< the time came from the clock; a typed time is refused
  /// The operator typed a date, or a time, for this QSO (taken or refused):
  /// the clock and the last QSO no longer fill in date or time, so a refused
  /// value keeps the QSO from completing until it is typed again.
  bool DateTyped = false;
  bool TimeTyped = false;
  bool StoreAnyway = false;   ///< may be stored although not complete
  uint8_t ModeRequest = 255;  ///< 255 automatic, else a mode code chosen with F7
  LogViewKind LogView = LogViewKind::kLastQsos;
  bool Unsaved = false;      ///< changes that only a full save writes
  std::string DataFileName;  ///< the band's data file; empty until the first QSO is stored
  /// The file at DataFileName is this log's own: it was loaded from it or has
  /// written it. Until then a log found there is kept aside, not replaced.
  bool DataFileOwned = false;
  /// The data file lacks stored QSOs (a save or an append failed): the next
  /// stored QSO writes the whole file instead of appending to it.
  bool DataFileBehind = false;
  /// The copy of the whole log written elsewhere while the data file is
  /// behind, refreshed at every failed save; empty until one was needed.
  std::string RescuePath;
  char LastMessageKey = ' ';   ///< scan code of the last stored message sent
  char NextBand = ' ';         ///< band chosen with "New band"
  std::string ReportSuffixes;  ///< "A" on bands A..F, "SM" on G..P
  bool SuffixesAllowed = false;

  PreviousValues Previous;
  core::CallParts CallParts;
  bool CallValid = false;

  // New-multiplier marks found while typing, handed back when the QSO is stored.
  uint16_t NewDxccMark = 0;
  uint16_t NewSquareMark = 0;
  uint16_t NewExchangeMark = 0;

  /// The last averages shown in the score header (trend characters).
  std::array<double, 5> ScoreTrends{};

  /// The two locators the call database holds for the typed callsign (empty when
  /// none); shown, not stored, until the operator takes one into the QSO.
  std::string DbWwl1;
  std::string DbWwl2;
  /// Where the worked-before search placed the typed callsign in CallOrder (1-based),
  /// handed to InsertCallOrder when the QSO is stored.
  uint16_t CallOrderPosition = 1;
  /// The real distance of the current QSO's locator, for its points (Km holds it rounded).
  double KmReal = 0;
};

}  // namespace logger
