#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "logger/start/run_context.h"
#include "platform/disk.h"

namespace logger {

/// A key of MIRVAK.INI with the value to write.
struct IniKey {
  std::string name;  ///< as written in the file (MessageName1)
  std::string value;
};

/// The text of a settings file with the keys set: each line of a key
/// (matched as the reader matches it, without blanks and case) gets the new
/// value and keeps its comment; keys the text lacks are added at its end.
/// Every other line, comments and unknown keys too, stays as it was. Lines
/// end in CR LF.
std::string ReplaceIniKeys(std::string_view text, const std::vector<IniKey>& keys);

/// Sets the keys in MIRVAK.INI of the home directory, after the disk-space
/// guard; the rest of the file stays. A refusal of the guard gives not ok
/// with DialogCancelled set (the guard has said so on screen).
platform::WriteResult SaveIniKeys(RunContext& run, const std::vector<IniKey>& keys);

}  // namespace logger
