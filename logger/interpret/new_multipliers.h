#pragma once
#include <string_view>

#include "logger/entry/band_session.h"

namespace logger {

// The new-multiplier checks run while a QSO is typed: each sets its mark on the entry
// line's heading row and gives a position mark (0 = nothing to insert). The counts run
// when the QSO is stored, with the position mark that the check gave.

/// Column of the DXCC mark and of the square mark on the heading row (row 19).
inline constexpr int kDxccMarkColumn = 26;
inline constexpr int kSquareMarkColumn = 61;
/// Column of the exchange mark: 51 + length of OptionalExchangeType.
int ExchangeMarkColumn(const BandSession& s);

/// Entity 0 shows "?"; a new entity shows "!" and gives where it goes in NewDxccQsos.
int CheckNewDxcc(BandSession& s, int entity);
/// Adds the QSO being stored (slot QsoCount) to NewDxccQsos at the position mark.
void CountNewDxcc(BandSession& s, int position);

/// The same for the large square (first four characters of the locator).
int CheckNewSquare(BandSession& s, std::string_view locator);
void CountNewSquare(BandSession& s, int position);

/// The same for the optional exchange; with an exchange list an exchange that still
/// counts as a multiplier shows "!" too.
int CheckNewExchange(BandSession& s, std::string_view exchange);
/// Inserts at the position mark (when not 0) and updates ExchangeMultiplierCount.
void CountNewExchange(BandSession& s, int position);

}  // namespace logger
