#pragma once
#include <string>

#include "core/export/export_log.h"

namespace core {

/// The Cabrillo mode of a QSO: CW, PH (SSB and AM), FM, RY, or DG (ATV and
/// SSTV), by its transmit mode. A QSO whose mode is not known takes it from
/// its reports, and is PH when they tell nothing.
std::string_view CabrilloMode(const QsoRecord& qso);

/// The "QSO:" line of a QSO (without a line end): band, mode, date, time,
/// own call and 4-character grid, the call and 4-character grid worked.
std::string CabrilloQsoLine(const ExportInput& input, int slot);

/// A Cabrillo 3.0 file (.LOG) of the band log for a VHF contest, CR LF,
/// ASCII: the header with the station data and a "QSO:" line per QSO.
/// Duplicates stay in; removed, error and incomplete (I) QSOs are left out.
std::string CabrilloText(const ExportInput& input);

}  // namespace core
