#pragma once
// The set-up page of a band's display settings (MIRVAK_<L>.BND): the locator
// fields that are plausible on the band, the text put before a short locator,
// the centre square and the distance alarm.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/band_settings.h"
#include "logger/start/setup_views.h"

namespace setup {

/// A setting of the page: its key in the file, its label and its help.
struct BandSettingKey {
  std::string key;
  std::string explanation;  ///< at most 38 characters
  uint16_t help;            ///< F1 on the setting's row
};

/// The seven settings in the order of the file.
const std::vector<BandSettingKey>& BandSettingKeys();

/// The values of the settings as the page shows them, in BandSettingKeys' order.
std::vector<std::string> BandSettingValues(const core::BandSettings& settings);

/// Whether values (in BandSettingKeys' order) can be taken with value typed
/// into row: each reads back from the file as it is typed, a lowest letter is
/// not above its highest one, and the locator texts are the start of a locator.
bool BandSettingAccepted(const std::vector<std::string>& values, size_t row,
                         const std::string& value);

/// The band settings taken on the page and not saved yet, by band letter.
using BandSettingsChanges = std::map<char, core::BandSettings>;

/// Asks for one of bands, then edits that band's settings as taken before,
/// else as its file gives them. Taken values that differ from the file are
/// kept in changes; values equal to the file take the band out of changes.
/// Esc in the menu or on the form changes nothing.
void BandSettingsPage(const logger::SetupRunView& run, std::string_view bands,
                      BandSettingsChanges& changes);

/// Writes the settings file of each changed band; false, with the reason
/// shown or DialogCancelled set, at the first one not written.
bool SaveBandSettingsChanges(const logger::SetupRunView& run, const BandSettingsChanges& changes);

}  // namespace setup
