/*
 * Locates the help file for a language and pulls one bracketed section out of it. LoadHelpSection
 * reads the whole file through the disk. ReadHelpSection then scans the lines from ReadLine for
 * the section header and collects the lines up to the next header, within the size limits.
 */
#include "screen/help_file.h"

#include <sstream>

#include "text/text_helpers.h"

namespace screen {
namespace {

// One line of a DOS text file: CR LF or LF ends it, Ctrl-Z ends the file.
// Only the first kHelpLineMax characters are kept.
bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  int c = buf->sbumpc();
  // Returns false only before a line starts, so text after the last line end still forms a line.
  if (c == std::char_traits<char>::eof() || c == 0x1A) return false;
  for (; c != std::char_traits<char>::eof() && c != 0x1A; c = buf->sbumpc()) {
    if (c == '\n') break;
    if (c == '\r' && buf->sgetc() == '\n') continue;
    if (line.size() < kHelpLineMax) line += static_cast<char>(c);
  }
  // Putting Ctrl-Z back makes the next call see it first and report the end of the file.
  if (c == 0x1A) buf->sungetc();
  return true;
}

}  // namespace

HelpSection ReadHelpSection(std::istream& in, uint16_t context) {
  HelpSection section;
  // The closing bracket stops [12] from matching [123]; with five digits the cut to 6 drops it,
  // which leaves the prefix [12345.
  const std::string key = ("[" + std::to_string(context) + "]").substr(0, 6);
  std::string line;
  bool found = false;
  while (!found && ReadLine(in, line)) found = line.starts_with(key);
  if (!found) return section;
  while (section.lines.size() < kHelpLinesMax && ReadLine(in, line) && !line.starts_with('[')) {
    section.width = std::max(section.width, static_cast<int>(line.size()));
    section.lines.push_back(line);
  }
  if (!section.lines.empty() && text::TrimChars(" ", section.lines.back()).empty())
    section.lines.pop_back();
  return section;
}

std::string HelpFileName(const std::string& homeDirectory, std::string_view language) {
  auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  std::string code = "ENG";
  if (language.size() == 3 && isLetter(language[0]) && isLetter(language[1]) &&
      isLetter(language[2]))
    code = text::UpperText(language);
  std::string name = "MV_" + code + ".HLP";
  return homeDirectory.empty() ? name : homeDirectory + "/" + name;
}

HelpSection LoadHelpSection(platform::Disk& disk, const std::string& homeDirectory,
                            std::string_view language, uint16_t context) {
  const std::optional<std::string> bytes = disk.ReadWhole(HelpFileName(homeDirectory, language));
  if (!bytes) return {};
  std::istringstream in(*bytes);
  return ReadHelpSection(in, context);
}

}  // namespace screen
