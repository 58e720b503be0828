#pragma once
#include <string_view>

#include "logger/entry/band_session.h"

namespace logger {

/// What the worked-before search found. Positions are 1-based places in CallOrder.
struct WorkedBeforeResult {
  int InsertPosition = 1;  ///< where a new QSO with this raw call belongs
  int WorkedQso = 0;       ///< the QSO that worked this raw call; 0 = not worked
};

/// Searches CallOrder for a raw callsign. With show set, a rover worked before opens the
/// "Worked rover" window (Enter lets it be logged again: WorkedQso 0), and a station
/// worked before beeps and shows the earlier QSO blinking on the entry row.
WorkedBeforeResult WorkedBefore(BandSession& s, bool show, bool rover, std::string_view rawCall);

/// Adds the QSO being stored (slot QsoCount) to CallOrder. position is the insert position
/// that WorkedBefore gave while the callsign was typed; a position that would break the
/// raw-callsign order (the log was re-sorted since, or an error QSO) is corrected, so the
/// QSO always goes behind the logged QSOs with the same raw callsign.
void InsertCallOrder(BandSession& s, int position);

/// Builds CallOrder from scratch for QSOs 1..n: raw callsign order, ties by QSO number.
/// Run after a load and after every full re-check.
void BuildCallOrder(BandSession& s, int n);

}  // namespace logger
