/*
 * Turns the text values of a test defaults file into settings, and makes a whole TestDefaults
 * consistent after reading. The parsers expect upper-cased text. NormaliseTestDefaults clears
 * locator and exchange rules that have no use, and falls back on method 2 when MethodNeedsLocators
 * says the distances can't be had.
 */
#include "core/model/test_defaults.h"

namespace core {

int BoundedDefaultValue(const NumericDefaultKey& key, bool isNumber, long long number) {
  if (!isNumber || number < key.min || number > key.max) return key.ifInvalid;
  return static_cast<int>(number);
}

int ParseUsedValue(std::string_view upperValue) {
  if (upperValue == "YES" || upperValue == "Y" || upperValue == "1") return 1;
  if (upperValue == "2") return 2;
  return 0;
}

bool ParseYesValue(std::string_view upperValue) { return upperValue == "YES" || upperValue == "Y"; }

char ParseWwlTypeValue(std::string_view upperValue) {
  if (!upperValue.empty() &&
      (upperValue[0] == 'E' || upperValue[0] == 'N' || upperValue[0] == 'S')) {
    return upperValue[0];
  }
  return 'N';
}

bool MethodNeedsLocators(const TestDefaults& d) {
  switch (d.QSOCalcMethod) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 9:
      // Short locators only fail when they are not converted. Without locators, every method
      // listed here fails.
      return (d.WWLType == 'S' && !d.ShortToNormal) || d.WWLUsed == 0;
    case 4:
      return d.WWLUsed == 0;
    default:
      return false;
  }
}

void NormaliseTestDefaults(TestDefaults& d) {
  if (d.WWLUsed == 0) {
    d.WWLType = 'N';
    d.WWLBonus = 0;
    d.WWLMultiplier = 0;
  }
  if (d.WWLType == 'N') d.ShortToNormal = false;
  // This runs after the WWLType change above, and it still sees WWLUsed 0, so every locator method
  // falls back.
  if (MethodNeedsLocators(d)) d.QSOCalcMethod = 2;  // one point per QSO
  if (d.OptionalExchangeType.empty()) {
    d.InsertOptionalExchange = false;
    d.OptionalExchangeBonus = 0;
    d.OptionalExchangeMultiplier = 0;
  }
}

}  // namespace core
