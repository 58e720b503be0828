#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/key_lines.h"
#include "logger/start/setup_values.h"
#include "screen/screen.h"

namespace setup {

/// What the configuration file MIRVAK.INI sets: the logger's set-up values and
/// the screen's colours, texts and editing options.
struct SetupConfig {
  logger::SetupValues values;
  screen::ColourSet colours;
  screen::ScreenTexts texts;
  bool overwriteMode = false;
  char slashKey = '-';
};

/// How the set-up screens edit a key's value.
enum class KeyKind { kFlag, kText };

/// One key of the configuration file: how to read its value into the
/// configuration, and how to write it back.
struct SetupKey {
  const char* name;  ///< as written in the file; matched without case
  /// Takes the value; false (and the configuration as it was) when it does not fit.
  std::function<bool(SetupConfig&, const std::string&)> read;
  std::function<std::string(const SetupConfig&)> write;
  KeyKind kind = KeyKind::kText;
  int width = 1;  ///< the longest value the screens let the operator type
};

/// Every key of MIRVAK.INI in the order a new file lists them.
const std::vector<SetupKey>& SetupKeys();

/// The key of that name (without case), or nullptr.
const SetupKey* FindSetupKey(std::string_view name);

/// A key line whose value could not be read.
struct RefusedSetupLine {
  std::string key;  ///< as the file wrote it
  int line = 0;     ///< 1-based
  bool operator==(const RefusedSetupLine&) const = default;
};

/// Applies the key lines of a MIRVAK.INI text to config. Unknown keys are
/// passed over; a value that does not fit its key leaves what config already
/// holds (the default, on a fresh config) and is listed.
std::vector<RefusedSetupLine> ApplySetupText(std::string_view text, SetupConfig& config);

/// The first line of a new MIRVAK.INI.
inline constexpr std::string_view kSetupFileHeader =
    "! Mirvak set-up. Lines are Key=Value; \"!\" starts a comment.\r\n";

/// Every key of the configuration with the value to write, in file order.
core::KeyLineValues SetupKeyValues(const SetupConfig& config);

/// The configuration as a new MIRVAK.INI text, one key line per value, CR LF.
std::string SetupText(const SetupConfig& config);

/// The configuration written over an existing MIRVAK.INI text: comment lines,
/// unknown keys and the order of the lines stay, every known key line gets
/// the configuration's value, and keys the file lacks are added at its end.
std::string MergeSetupText(std::string_view oldText, const SetupConfig& config);

}  // namespace setup
