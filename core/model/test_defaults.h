#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/model/qso_record.h"

namespace core {

/// The contest parameters of the band being worked. The member initialisers
/// are the internal setting: what holds when no test defaults file was read.
struct TestDefaults {
  bool InsertOptionalExchange = true;  ///< the exchange must be entered for a complete QSO
  bool ShortToNormal = false;          ///< convert a short locator to the closest normal one
  int TotalCalcMethod = 1;             ///< 1..2
  int QSOUsed = 0;                     ///< 0 no, 1 used, 2 optional
  int RSTUsed = 1;                     ///< as QSOUsed
  int WWLUsed = 1;                     ///< as QSOUsed
  int DXCCBonus = 0;                   ///< 0..1000
  int DXCCMultiplier = 0;              ///< 0..100
  int QSOPointsMultiplier = 1;         ///< 1..100
  int OptionalExchangeBonus = 0;       ///< 0..1000
  int OptionalExchangeMultiplier = 0;  ///< 0..100
  int MinQSOPoints = 1;                ///< 1..9999
  int WWLBonus = 0;                    ///< 0..1000
  int WWLMultiplier = 0;               ///< 0..100
  int QSOCalcMethod = 1;               ///< 1..11
  int MaxQSOPoints = 999999;           ///< 1..999999
  char WWLType = 'N';                  ///< minimum locator type: 'S', 'N' or 'E'
  ExchangeText OwnOptionalExchange;
  ExchangeText OptionalExchangeType;  ///< empty, a built-in kind or a list name
  WwlText OwnWWL = "JO00AA";
  CallsignText OwnCall = "N0CALL";

  bool operator==(const TestDefaults&) const = default;
};

/// A numeric key of the test defaults with its range and the value that
/// replaces a stored value outside the range or not a number.
struct NumericDefaultKey {
  std::string_view key;  ///< as written in files; readers compare it upper-cased
  int TestDefaults::*field;
  int min;
  int max;
  int ifInvalid;
};

inline constexpr std::array<NumericDefaultKey, 11> kNumericDefaultKeys = {{
    {"QSOPointsMultiplier", &TestDefaults::QSOPointsMultiplier, 1, 100, 1},
    {"MinQSOPoints", &TestDefaults::MinQSOPoints, 1, 9999, 1},
    {"MaxQSOPoints", &TestDefaults::MaxQSOPoints, 1, 999999, 1},
    {"QSOCalcMethod", &TestDefaults::QSOCalcMethod, 1, 11, 1},
    {"WWLBonus", &TestDefaults::WWLBonus, 0, 1000, 0},
    {"WWLMultiplier", &TestDefaults::WWLMultiplier, 0, 100, 0},
    {"DXCCBonus", &TestDefaults::DXCCBonus, 0, 1000, 0},
    {"DXCCMultiplier", &TestDefaults::DXCCMultiplier, 0, 100, 0},
    {"OptionalExchangeBonus", &TestDefaults::OptionalExchangeBonus, 0, 1000, 0},
    {"OptionalExchangeMultiplier", &TestDefaults::OptionalExchangeMultiplier, 0, 100, 0},
    {"TotalCalcMethod", &TestDefaults::TotalCalcMethod, 1, 2, 1},
}};

/// The value of a numeric key as stored: the number when it lies in the key's
/// range, else the key's ifInvalid value (an absent number counts as invalid).
int BoundedDefaultValue(const NumericDefaultKey& key, bool isNumber, long long number);

/// QSOUsed, RSTUsed, WWLUsed from an upper-cased value: "YES", "Y", "1" give 1,
/// "2" gives 2, anything else 0.
int ParseUsedValue(std::string_view upperValue);

/// ShortToNormal, InsertOptionalExchange: "YES" or "Y" give true.
bool ParseYesValue(std::string_view upperValue);

/// WWLType: the first character when it is "E", "N" or "S", else "N".
char ParseWwlTypeValue(std::string_view upperValue);

/// Whether the QSO-points method counts distances that the locator rules
/// cannot give: plain short locators that are not converted (methods 1, 3, 5,
/// 7, 8, 9), or no locators at all (methods 1, 3, 4, 5, 7, 8, 9).
bool MethodNeedsLocators(const TestDefaults& d);

/// Makes a set of test defaults consistent after it was read: no locator rules
/// without locators, no short-to-normal for normal locators, no distance
/// methods for plain short locators, no exchange rules without an exchange.
void NormaliseTestDefaults(TestDefaults& defaults);

}  // namespace core
