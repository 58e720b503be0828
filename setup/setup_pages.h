#pragma once
// The pages of the set-up screen and the keys each one shows.
#include <cstdint>
#include <string>
#include <vector>

namespace setup {

inline constexpr int kStationPage = 1;
inline constexpr int kBandsPage = 2;
inline constexpr int kEntryPage = 3;
inline constexpr int kFilesPage = 4;
inline constexpr int kKeyerPage = 5;
inline constexpr int kRotatorPage = 6;
inline constexpr int kDisplayPage = 7;
inline constexpr int kBandSettingsPage = 8;
inline constexpr int kPageCount = 8;

/// The help of the set-up menu; page n has kSetupMenuHelp + n.
inline constexpr uint16_t kSetupMenuHelp = 400;
/// The help of the first start's call and locator form.
inline constexpr uint16_t kFirstStartHelp = 410;
/// The help of the first start's callsign and locator fields.
inline constexpr uint16_t kFirstStartCallHelp = 4001;
inline constexpr uint16_t kFirstStartLocatorHelp = 4002;

/// One key on a page, with the line that tells what it does.
struct PageKey {
  std::string key;
  std::string explanation;  ///< at most 38 characters
  uint16_t help = 0;        ///< F1 on the key's row; 0: the page's help
};

/// The menu text of page 1..8.
std::string PageTitle(int page);

/// The keys of page 2..7 in the order they are shown. A key of the key table
/// that no page lists is shown on the page its name belongs to, so that every
/// key can be set on some page.
std::vector<PageKey> PageKeys(int page);

/// Whether the key names a device the program opens (the printers, the
/// keyer's port): a change takes effect when the device is opened again.
bool OpensDevice(const std::string& key);

}  // namespace setup
