#include <limits>

#include "core/geography/locator.h"
#include "setup/mirvak_setup.h"

namespace setup {

// A locator typed without its field letters (58TD, 58TD12) could lie in any of the
// 18 x 18 fields. The station worked is almost always the nearer one, so each field is
// tried and the one that puts the locator closest to the own position wins; the own
// field is tried first, so it keeps a tie. A word that makes no locator in any field
// gets the own field letters, and the caller refuses it.
std::string MirvakSetup::CompleteLocator(const std::string& word) {
  if (band_ == nullptr) return word;
  const core::GeoPosition& own = band_->OwnPosition;
  const std::string ownField = band_->OwnWWL.str().substr(0, 2);
  std::string best = ownField + word;
  double bestKm = std::numeric_limits<double>::infinity();
  auto consider = [&](const std::string& candidate) {
    if (!core::IsNormalWwl(candidate) && !core::IsExtendedWwl(candidate)) return;
    const double km = core::WwlDistance(own, candidate);
    if (km < bestKm) {
      bestKm = km;
      best = candidate;
    }
  };
  consider(ownField + word);
  for (char longitude = 'A'; longitude <= 'R'; ++longitude) {
    for (char latitude = 'A'; latitude <= 'R'; ++latitude)
      consider(std::string{longitude, latitude} + word);
  }
  return best;
}

}  // namespace setup
