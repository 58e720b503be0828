#pragma once
#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "logger/entry/entry_state.h"
#include "screen/screen.h"

namespace logger {

/// Blanks the interior of the log window (screen columns 3..78, rows 10..18)
/// and makes the main window (rows 2..24) current again.
void ClearLogWindow(screen::Screen& s);

/// The worked multipliers of the band log in columns of nine rows inside the
/// log window: kDxccs the entity names, kSquares the large squares, kExchanges
/// the optional exchanges, each from the QSO that first worked it. At most
/// count entries and never more than fit (135, 135 and 99); other views show
/// nothing. The text attribute is as before.
void ShowWorkedList(screen::Screen& s, const core::BandLog& log, const core::DxccDatabase& dxcc,
                    LogViewKind kind, int count);

}  // namespace logger
