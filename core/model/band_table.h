#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace core {

/// One of the sixteen bands: its letter, display name and directory name.
struct BandInfo {
  char letter;
  std::string_view name;       ///< at most 7 characters, comma as decimal separator
  std::string_view directory;  ///< below the home directory, with its leading "/"
};

inline constexpr std::array<BandInfo, 16> kBands = {{
    {'A', "50 MHz", "/MV_A_50"},
    {'B', "70 MHz", "/MV_B_70"},
    {'C', "144 MHz", "/MV_C_144"},
    {'D', "220 MHz", "/MV_D_220"},
    {'E', "432 MHz", "/MV_E_432"},
    {'F', "902 MHz", "/MV_F_902"},
    {'G', "1,3 GHz", "/MV_G_1"},
    {'H', "2,3 GHz", "/MV_H_2"},
    {'I', "3,4 GHz", "/MV_I_3"},
    {'J', "5,7 GHz", "/MV_J_5"},
    {'K', "10 GHz", "/MV_K_10"},
    {'L', "24 GHz", "/MV_L_24"},
    {'M', "47 GHz", "/MV_M_47"},
    {'N', "76 GHz", "/MV_N_76"},
    {'O', "120 GHz", "/MV_O_120"},
    {'P', "144 GHz", "/MV_P_144"},
}};

/// True for "A".."P".
bool IsBandLetter(char letter);

/// The display name of a band; empty outside "A".."P".
std::string BandName(char letter);

/// The home directory followed by the band's directory; the home directory
/// alone for " " (and for any letter outside "A".."P").
std::string BandDirectory(std::string_view homeDirectory, char letter);

/// The last six digits of yyyymmdd, with leading zeros (20050704 gives "050704").
std::string ContestDateStamp(int32_t date);

/// BandDirectory + "/MV" + stamp + "/MV" + stamp, then "." and the extension
/// (cut to 3 characters) when there is one.
std::string ContestFileName(std::string_view homeDirectory, char letter, int32_t date,
                            std::string_view extension);

/// Creates the band directory, and for a date above 0 the contest directory
/// in it, where they do not exist. False when a directory could not be made,
/// or the home directory is missing.
bool EnsureBandDirectories(platform::Disk& disk, std::string_view homeDirectory, char letter,
                           int32_t date);

}  // namespace core
