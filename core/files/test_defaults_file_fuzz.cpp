// The test defaults reader on any bytes: out-of-range values take their
// fallbacks, and the normalised result is a consistent set of rules.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/files/test_defaults_file.h"
#include "core/geography/locator.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::TestDefaults d;
  const core::TestDefaultsReading reading = core::ReadTestDefaultsText(bytes, d);
  for (const core::RefusedDefault& refused : reading.refused) {
    Check(refused.key == "OwnCall" || (refused.key == "OwnWWL" && refused.value != d.OwnWWL));
  }
  core::NormaliseTestDefaults(d);
  for (const core::NumericDefaultKey& key : core::kNumericDefaultKeys) {
    const int value = d.*key.field;
    Check(value >= key.min && value <= key.max);
  }
  for (int used : {d.QSOUsed, d.RSTUsed, d.WWLUsed}) Check(used >= 0 && used <= 2);
  Check(d.WWLType == 'N' || d.WWLType == 'S' || d.WWLType == 'E');
  Check(core::IsValidWwl('N', d.OwnWWL));
  Check(d.OwnCall.size() <= core::kCallsignWidth);
  // Normalised rules hold.
  Check(d.WWLUsed != 0 || (d.WWLBonus == 0 && d.WWLMultiplier == 0 && d.WWLType == 'N'));
  Check(d.WWLType != 'N' || !d.ShortToNormal);
  Check(!d.OptionalExchangeType.empty() || !d.InsertOptionalExchange);
  // Every text read is upper case.
  for (char c : d.OwnCall.view()) Check(!(c >= 'a' && c <= 'z'));

  // Written and read again, the same rules come back.
  core::TestDefaults again;
  core::ReadTestDefaultsText(core::TestDefaultsText(d), again);
  core::NormaliseTestDefaults(again);
  for (const core::NumericDefaultKey& key : core::kNumericDefaultKeys) {
    Check(d.*key.field == again.*key.field);
  }
  Check(again.WWLType == d.WWLType && again.ShortToNormal == d.ShortToNormal &&
        again.QSOUsed == d.QSOUsed && again.RSTUsed == d.RSTUsed && again.WWLUsed == d.WWLUsed &&
        again.OwnWWL == d.OwnWWL);
  return 0;
}
