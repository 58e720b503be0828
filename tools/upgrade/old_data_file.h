#pragma once
#include <string_view>

#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"

namespace upgrade {

/// The first eight characters of a data file written by the version-2 program.
inline constexpr std::string_view kOldDataFileMark = "MVDAT;2;";

/// Whether the first line of a file marks the version-2 format.
bool IsOldDataFile(std::string_view firstLine);

/// Reads the whole text of a version-2 data file into a cleared band log and
/// its test defaults. Line 1 gives the comment; line 2 the settings, after an
/// optional band letter and ";" that sets Band (otherwise Band stays as the
/// caller set it); every further non-empty line one QSO, up to 1999. Each QSO
/// gets its DXCC entity and home call from dxcc. Afterwards RSTUsed is 1,
/// operator 0 is the home call of OwnCall and OwnPosition belongs to OwnWWL.
/// Distances, points, modes and statuses are left for the caller to compute.
/// QSO numbers outside the ranges of the current format take that format's
/// values for invalid ones, so that the converted file reads back the same.
void ReadOldDataFile(std::string_view text, const core::DxccDatabase& dxcc, core::BandLog& log,
                     core::TestDefaults& defaults);

}  // namespace upgrade
