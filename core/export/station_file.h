#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace core {

/// The station's data for the header of a contest log, kept across contests
/// in STATION.INI in the home directory. The members are named after the EDI
/// header keys they fill, and so are the keys of the file.
struct StationData {
  std::string TName;  ///< contest name; empty: the log's comment serves
  std::string PSect;
  std::string PClub;
  std::string PExch;
  std::string PAdr1;
  std::string PAdr2;
  std::string RName;
  std::string RCall;
  std::string RAdr1;
  std::string RAdr2;
  std::string RPoCo;
  std::string RCity;
  std::string RCoun;
  std::string RPhon;
  std::string RHBBS;
  std::string MOpe1;
  std::string MOpe2;
  std::string STXEq;
  std::string SPowe;
  std::string SRXEq;
  std::string SAnte;
  std::string SAntH;
  bool operator==(const StationData&) const = default;
};

/// The longest value a key holds; a longer one is cut when read or set.
inline constexpr size_t kStationValueWidth = 60;

/// One key of STATION.INI and the member it fills.
struct StationKey {
  std::string_view key;
  std::string StationData::*field;
};

/// The keys in the order the file is written.
inline constexpr std::array<StationKey, 22> kStationKeys = {{
    {"TName", &StationData::TName}, {"PSect", &StationData::PSect}, {"PClub", &StationData::PClub},
    {"PExch", &StationData::PExch}, {"PAdr1", &StationData::PAdr1}, {"PAdr2", &StationData::PAdr2},
    {"RName", &StationData::RName}, {"RCall", &StationData::RCall}, {"RAdr1", &StationData::RAdr1},
    {"RAdr2", &StationData::RAdr2}, {"RPoCo", &StationData::RPoCo}, {"RCity", &StationData::RCity},
    {"RCoun", &StationData::RCoun}, {"RPhon", &StationData::RPhon}, {"RHBBS", &StationData::RHBBS},
    {"MOpe1", &StationData::MOpe1}, {"MOpe2", &StationData::MOpe2}, {"STXEq", &StationData::STXEq},
    {"SPowe", &StationData::SPowe}, {"SRXEq", &StationData::SRXEq}, {"SAnte", &StationData::SAnte},
    {"SAntH", &StationData::SAntH},
}};

inline constexpr std::string_view kStationFileName = "STATION.INI";

/// homeDirectory + "/STATION.INI".
std::string StationFilePath(std::string_view homeDirectory);

/// The station data of the text of a STATION.INI: key lines (keys compared
/// without blanks and case, "!" starts a comment); a value loses its control
/// characters, is cut to kStationValueWidth and trimmed. Unknown keys are
/// ignored, missing keys stay empty.
StationData ParseStationText(std::string_view text);

/// The whole file: every key in kStationKeys order as "Key=value", CR LF.
/// Each value as the reader would take it, and without "!": line ends and
/// other control characters never make a line of their own, and the value
/// reads back as written.
std::string StationText(const StationData& station);

/// Reads STATION.INI of the home directory; empty data when there is none.
StationData ReadStationFile(platform::Disk& disk, std::string_view homeDirectory);

/// Replaces STATION.INI of the home directory as a whole (a failure leaves
/// the old file).
platform::WriteResult WriteStationFile(platform::Disk& disk, std::string_view homeDirectory,
                                       const StationData& station);

}  // namespace core
