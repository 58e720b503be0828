#pragma once
#include <string>
#include <string_view>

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

/// Applies the key lines of a MIRVAK.INI text to config. Unknown keys and
/// values that do not fit their key are left at what config already holds.
void ApplySetupText(std::string_view text, SetupConfig& config);

/// The configuration as MIRVAK.INI text, one key line per value, CR LF.
std::string SetupText(const SetupConfig& config);

}  // namespace setup
