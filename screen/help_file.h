#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace screen {

constexpr size_t kHelpLineMax = 65;
constexpr size_t kHelpLinesMax = 110;

/// The lines of one help section and the width of its longest line (at least 4).
struct HelpSection {
  std::vector<std::string> lines;
  int width = 4;
};

/// Reads the section "[context]" from a help file: the lines after its
/// header up to the next line that starts with "[", at most 110 lines of at
/// most 65 characters; one blank last line is dropped. Empty when the
/// section is missing.
HelpSection ReadHelpSection(std::istream& in, uint16_t context);

/// "MV_" + language + ".HLP" in the home directory (empty: the current one).
/// Only a code of exactly three letters is used, in upper case; anything
/// else reads the English file, so configured text never changes the path.
std::string HelpFileName(const std::string& homeDirectory, std::string_view language);

/// The help section from the help file of the language; empty when the file
/// or the section is missing.
HelpSection LoadHelpSection(platform::Disk& disk, const std::string& homeDirectory,
                            std::string_view language, uint16_t context);

}  // namespace screen
