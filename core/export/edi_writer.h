#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/export/export_log.h"

namespace core {

/// The keys of an EDI (REG1TEST;1) header, in the order they must come.
inline constexpr std::array<std::string_view, 36> kEdiHeaderKeys = {
    "TName", "TDate", "PCall", "PWWLo", "PExch", "PAdr1", "PAdr2", "PSect", "PBand",
    "PClub", "RName", "RCall", "RAdr1", "RAdr2", "RPoCo", "RCity", "RCoun", "RPhon",
    "RHBBS", "MOpe1", "MOpe2", "STXEq", "SPowe", "SRXEq", "SAnte", "SAntH", "CQSOs",
    "CQSOP", "CWWLs", "CWWLB", "CExcs", "CExcB", "CDXCs", "CDXCB", "CToSc", "CODXC"};

inline constexpr std::string_view kEdiFirstLine = "[REG1TEST;1]";

/// The mode code of a QSO as an EDI file writes it: 8 and 9 change places,
/// since there 8 is SSTV and 9 ATV.
int EdiModeCode(int mode);

/// The EDI line of one QSO (without its line end): 15 fields, an "ERROR"
/// line for an error QSO, 0 points for anything but a valid one.
std::string EdiQsoLine(const ExportLog& source, int slot, int sentSerial, bool newExchange,
                       bool newSquare, bool newDxcc);

/// The whole EDI file of the band log, CR LF, ASCII: header, [Remarks] with
/// the comment, [QSORecords;N] with a line per QSO (removed QSOs left out)
/// and [END;Mirvak version]. The header's claims are those of the re-checked
/// log (CToSc its total score, rounded); PExch is the station's, else the
/// own optional exchange; TDate of a log without QSOs is ";".
std::string EdiText(const ExportInput& input);

}  // namespace core
