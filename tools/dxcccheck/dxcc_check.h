#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "core/geography/dxcc_database.h"
#include "platform/disk.h"

namespace dxcccheck {

/// The answer to one typed callsign: "DXCC:", the entity name right-aligned in 5
/// (blanks when not found), "     Rawcall:" and the home call right-aligned in 8.
std::string AnswerLine(const core::DxccDatabase& db, std::string_view call);

/// The prompt loop on a loaded database: "Call>", a line (first 14 characters, upper-cased),
/// its answer and an empty line, until "end" in any case or the end of the input.
void CallLoop(const core::DxccDatabase& db, std::istream& in, std::ostream& out);

/// The whole program: loads the database file through disk; when it holds no prefixes
/// (missing, unreadable, damaged or empty) says so and gives 1. Otherwise shows the
/// title (after clearing a terminal screen), runs the loop and gives 0.
int RunDxccCheck(platform::Disk& disk, const std::string& databasePath, std::istream& in,
                 std::ostream& out, bool clearScreen);

}  // namespace dxcccheck
