/*
 * Lets the operator pick a band, edit that band's seven display settings on a one-page form, and
 * keep the edits for each band until they are saved. BandSettingsPage loads the band's file and
 * fills the form rows from the pending change if there is one, else from the file. Each row's
 * check calls BandSettingAccepted with the current values of all rows, so a letter range is
 * checked against its partner row. After OK the rows are turned back into settings, and a
 * comparison with the file decides whether the band stays in changes. SaveBandSettingsChanges
 * later writes each pending band and stops at the first failure.
 */
#include "setup/band_settings_page.h"

#include "core/model/band_table.h"
#include "logger/start/band_menu.h"
#include "setup/setup_form.h"
#include "setup/setup_pages.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

// The row order matches BandSettingKeys and BandSettingValues. RangeInOrder relies on each range's
// lowest row coming right before its highest row.
enum Row : size_t { kCh1Left, kCh1Right, kCh2Bottom, kCh2Top, kPreWwl, kWwlCenter, kKmBell };

constexpr size_t kLocatorTextWidth = 4;
// The largest kmBell value accepted; SettingsOf also passes it to TextToNumber as the bound and as
// the last argument.
constexpr int kNoAlarm = 32767;
constexpr const char* kFieldLetters = "ABCDEFGHIJKLMNOPQR";

bool IsFieldLetter(const std::string& value) {
  return value.size() == 1 && value[0] >= 'A' && value[0] <= 'R';
}

/// Empty, or the first up to four characters of a locator: two field
/// letters A..R, then two digits.
bool IsLocatorStart(const std::string& value) {
  // A text of five or more characters is refused, so "JO55" passes here and "JO55W" does not.
  if (value.size() > kLocatorTextWidth) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // Positions 0 and 1 take A..R and positions 2 and 3 take digits. For example, "RR9" passes,
    // "J0" fails at position 1, and lower-case "jo" fails because only upper case is compared.
    const bool fits = i < 2 ? c >= 'A' && c <= 'R' : c >= '0' && c <= '9';
    if (!fits) return false;
  }
  return true;
}

bool IsAlarmDistance(const std::string& value) {
  // The five-digit limit keeps stoi within int range before the bound is checked; "40000" passes
  // the digit loop but fails the bound.
  if (value.empty() || value.size() > 5) return false;
  for (char c : value)
    if (c < '0' || c > '9') return false;
  return std::stoi(value) <= kNoAlarm;
}

/// The lowest letter of a range may not lie above its highest one.
bool RangeInOrder(const std::vector<std::string>& values, size_t row, const std::string& value) {
  // A lowest row is paired with the row after it and a highest row with the row before it; row
  // kCh2Top (3) compares with values[2].
  const bool lowest = row == kCh1Left || row == kCh2Bottom;
  const size_t other = lowest ? row + 1 : row - 1;
  // If the partner row does not hold a single letter, no order can be checked and the value
  // passes.
  if (other >= values.size() || !IsFieldLetter(values[other])) return true;
  return lowest ? value[0] <= values[other][0] : value[0] >= values[other][0];
}

core::BandSettings SettingsOf(const std::vector<std::string>& values) {
  core::BandSettings b;
  // Takes the first character of each letter row; the form limits these rows to width 1.
  b.WWLCh1Left = values[kCh1Left][0];
  b.WWLCh1Right = values[kCh1Right][0];
  b.WWLCh2Bottom = values[kCh2Bottom][0];
  b.WWLCh2Top = values[kCh2Top][0];
  b.PreWWL = values[kPreWwl];
  b.WWLCenter = values[kWwlCenter];
  b.kmBell = text::TextToNumber(values[kKmBell], 0, kNoAlarm, kNoAlarm);
  return b;
}

std::vector<std::string> ValuesOf(const std::vector<FormRow>& rows) {
  std::vector<std::string> values;
  for (const FormRow& row : rows) values.push_back(row.value);
  return values;
}

/// The form's rows for settings; each row checks a typed value against the
/// others as they are at that moment, so rows must outlive the form.
void FillRows(const core::BandSettings& settings, std::vector<FormRow>& rows) {
  // Both calls give seven entries in the same order, so values[i] belongs to keys[i].
  const std::vector<std::string> values = BandSettingValues(settings);
  const std::vector<BandSettingKey>& keys = BandSettingKeys();
  rows.clear();
  for (size_t i = 0; i < keys.size(); ++i) {
    FormRow row{
        .label = keys[i].explanation, .upper = true, .value = values[i], .help = keys[i].help};
    // Rows 0..3 are the single-letter rows and row 6 is the five-digit alarm. Rows 4 and 5 get no
    // allowed set and rely on the accepts check alone.
    if (i <= kCh2Top) {
      row.width = 1;
      row.allowed = kFieldLetters;
    } else if (i == kKmBell) {
      row.width = 5;
      row.allowed = "0123456789";
    } else {
      row.width = static_cast<int>(kLocatorTextWidth);
    }
    rows.push_back(row);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    // The lambda captures the vector by reference, so each check sees the other rows as they are
    // being edited. It runs only after the last push_back, once the vector has stopped growing.
    rows[i].accepts = [&rows, i](const std::string& value) {
      return BandSettingAccepted(ValuesOf(rows), i, value);
    };
  }
}

}  // namespace

const std::vector<BandSettingKey>& BandSettingKeys() {
  static const std::vector<BandSettingKey> keys = {
      {"WWLCh1Left", "Lowest first locator letter (A-R)", 4801},
      {"WWLCh1Right", "Highest first locator letter (A-R)", 4802},
      {"WWLCh2Bottom", "Lowest second locator letter (A-R)", 4803},
      {"WWLCh2Top", "Highest second locator letter (A-R)", 4804},
      {"PreWWL", "Put before a short locator, or AUTO", 4805},
      {"WWLCenter", "Centre square of the locator display", 4806},
      {"kmBell", "Distance alarm above km (32767: none)", 4807},
  };
  return keys;
}

std::vector<std::string> BandSettingValues(const core::BandSettings& b) {
  return {std::string(1, b.WWLCh1Left),
          std::string(1, b.WWLCh1Right),
          std::string(1, b.WWLCh2Bottom),
          std::string(1, b.WWLCh2Top),
          b.PreWWL,
          b.WWLCenter,
          text::NumberText(b.kmBell)};
}

bool BandSettingAccepted(const std::vector<std::string>& values, size_t row,
                         const std::string& value) {
  // Any row index past kKmBell is refused.
  switch (row) {
    case kCh1Left:
    case kCh1Right:
    case kCh2Bottom:
    case kCh2Top:
      return IsFieldLetter(value) && RangeInOrder(values, row, value);
    case kPreWwl:
      // Any other text would never make a valid locator of a short one.
      return value == "AUTO" || IsLocatorStart(value);
    case kWwlCenter:
      return IsLocatorStart(value);
    case kKmBell:
      return IsAlarmDistance(value);
    default:
      return false;
  }
}

void BandSettingsPage(const logger::SetupRunView& run, std::string_view bands,
                      BandSettingsChanges& changes) {
  screen::Screen& s = run.screen;
  char band = ' ';
  bool cancelled = false;
  logger::BandMenu(s, bands, band, cancelled);
  if (cancelled) return;

  // The file is loaded even when a pending change exists, because it is what the taken values are
  // compared with at the end.
  const core::BandSettings inFile = core::LoadBandSettings(run.disk, run.HomeDirectory, band);
  const auto taken = changes.find(band);
  std::vector<FormRow> rows;
  FillRows(taken != changes.end() ? taken->second : inFile, rows);
  // At most 27 characters, so that a title line of 30 holds every band.
  const std::string title =
      "Display settings: " + std::string(1, band) + " " + core::BandName(band);
  // Esc on the form returns before changes is touched, so an earlier pending value for the band is
  // kept.
  if (!RunForm(s, rows,
               {.title = title, .help = static_cast<uint16_t>(kSetupMenuHelp + kBandSettingsPage)}))
    return;

  const core::BandSettings settings = SettingsOf(ValuesOf(rows));
  // Comparing the written texts makes a round trip count as unchanged; kmBell changed to 1200 and
  // then back to 900 takes the band out of changes, and nothing is written.
  if (core::BandSettingsText(settings) == core::BandSettingsText(inFile)) {
    changes.erase(band);
  } else {
    changes[band] = settings;
  }
}

bool SaveBandSettingsChanges(const logger::SetupRunView& run, const BandSettingsChanges& changes) {
  // The map visits bands in letter order. Bands written before a failure stay written.
  for (const auto& [band, settings] : changes) {
    if (!core::SaveBandSettings(run.screen, run.disk, run.HomeDirectory, band, settings,
                                run.DialogCancelled))
      return false;
  }
  return true;
}

}  // namespace setup
