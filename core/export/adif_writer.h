#pragma once
#include <span>
#include <string>

#include "core/export/export_log.h"

namespace core {

/// The ADIF MODE of a QSO's transmit mode (SSB, CW, AM, FM, RTTY, ATV,
/// SSTV); empty when the mode is not known.
std::string_view AdifMode(int mode);

/// One ADIF 3.1 record of a QSO, ending in "<EOR>" (without a line end).
std::string AdifRecord(const ExportInput& input, int slot);

/// An ADIF 3.1 file (.ADI) of one or more band logs (all bands of a contest
/// date), CR LF, ASCII: a header, then a record per QSO in log order, band by
/// band. Removed and error QSOs are left out.
std::string AdifText(std::span<const ExportInput> inputs);

}  // namespace core
