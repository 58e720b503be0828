/*
 * Checks the internal setting, the ranges and ifInvalid values in the numeric key table, the value
 * words, and each rule of NormaliseTestDefaults.
 */
#include "core/model/test_defaults.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(TestDefaultsTest, InternalSetting) {
  TestDefaults d;
  EXPECT_TRUE(d.InsertOptionalExchange);
  EXPECT_EQ(d.RSTUsed, 1);
  EXPECT_EQ(d.WWLUsed, 1);
  EXPECT_EQ(d.QSOUsed, 0);
  EXPECT_EQ(d.MaxQSOPoints, 999999);
  EXPECT_EQ(d.OwnWWL, "JO00AA");
  EXPECT_EQ(d.OwnCall, "N0CALL");
}

// Finds a key by name. For an unknown name it records a failure and returns the first entry, so
// the test goes on.
const NumericDefaultKey& Key(std::string_view name) {
  for (const auto& k : kNumericDefaultKeys) {
    if (k.key == name) return k;
  }
  ADD_FAILURE() << "no key " << name;
  return kNumericDefaultKeys[0];
}

TEST(TestDefaultsTest, NumericValuesOutsideTheRangeTakeTheIfInvalidValue) {
  const NumericDefaultKey& max = Key("MaxQSOPoints");
  // A value out of range takes the key's ifInvalid value, 1, and not the member initialiser.
  EXPECT_EQ(BoundedDefaultValue(max, true, 0), 1);  // not the internal 999999
  EXPECT_EQ(BoundedDefaultValue(max, true, 1000000), 1);
  EXPECT_EQ(BoundedDefaultValue(max, true, 999999), 999999);
  EXPECT_EQ(BoundedDefaultValue(max, false, 0), 1);
  EXPECT_EQ(BoundedDefaultValue(Key("QSOCalcMethod"), true, 12), 1);
  EXPECT_EQ(BoundedDefaultValue(Key("QSOCalcMethod"), true, 11), 11);
  EXPECT_EQ(BoundedDefaultValue(Key("WWLBonus"), true, -1), 0);
  EXPECT_EQ(BoundedDefaultValue(Key("TotalCalcMethod"), true, 3), 1);
}

TEST(TestDefaultsTest, KeyTablePointsAtEveryNumericField) {
  TestDefaults d;
  int marker = 1;
  // Each table entry gets its position plus 1000: QSOPointsMultiplier, first, is 1001;
  // DXCCMultiplier, eighth, is 1008; TotalCalcMethod, last, is 1011.
  for (const auto& k : kNumericDefaultKeys) d.*k.field = 1000 + marker++;
  EXPECT_EQ(d.QSOPointsMultiplier, 1001);
  EXPECT_EQ(d.TotalCalcMethod, 1011);
  EXPECT_EQ(d.DXCCMultiplier, 1008);
  for (const auto& k : kNumericDefaultKeys) {
    // The replacement value must itself lie in the range, or reading it back would be invalid
    // again.
    EXPECT_LE(k.min, k.ifInvalid) << k.key;
    EXPECT_GE(k.max, k.ifInvalid) << k.key;
  }
}

TEST(TestDefaultsTest, ValueWords) {
  EXPECT_EQ(ParseUsedValue("YES"), 1);
  EXPECT_EQ(ParseUsedValue("Y"), 1);
  EXPECT_EQ(ParseUsedValue("1"), 1);
  EXPECT_EQ(ParseUsedValue("2"), 2);
  EXPECT_EQ(ParseUsedValue("NO"), 0);
  EXPECT_EQ(ParseUsedValue("3"), 0);
  EXPECT_TRUE(ParseYesValue("Y"));
  // "1" is a word for ParseUsedValue only, not for ParseYesValue.
  EXPECT_FALSE(ParseYesValue("1"));
  EXPECT_EQ(ParseWwlTypeValue("SHORT"), 'S');
  EXPECT_EQ(ParseWwlTypeValue("E"), 'E');
  EXPECT_EQ(ParseWwlTypeValue("X"), 'N');
  EXPECT_EQ(ParseWwlTypeValue(""), 'N');
}

TEST(TestDefaultsTest, NormaliseWithoutLocators) {
  // Every method is tried without locators. Methods 1, 3, 4, 5, 7, 8 and 9 fall back to 2, the
  // others stay, and the locator rules are cleared each time.
  for (int method = 1; method <= 11; ++method) {
    TestDefaults d;
    d.WWLUsed = 0;
    d.WWLType = 'S';
    d.ShortToNormal = true;
    d.WWLBonus = 5;
    d.WWLMultiplier = 2;
    d.QSOCalcMethod = method;
    NormaliseTestDefaults(d);
    const bool distanceMethod =
        method == 1 || (method >= 3 && method <= 5) || (method >= 7 && method <= 9);
    EXPECT_EQ(d.QSOCalcMethod, distanceMethod ? 2 : method) << method;
    EXPECT_EQ(d.WWLType, 'N');
    EXPECT_FALSE(d.ShortToNormal);
    EXPECT_EQ(d.WWLBonus, 0);
    EXPECT_EQ(d.WWLMultiplier, 0);
  }
}

TEST(TestDefaultsTest, NormaliseShortLocators) {
  TestDefaults d;
  d.WWLType = 'S';
  d.QSOCalcMethod = 4;
  NormaliseTestDefaults(d);
  EXPECT_EQ(d.QSOCalcMethod, 4);  // square distance works on short locators

  d.QSOCalcMethod = 7;
  NormaliseTestDefaults(d);
  // A distance method with unconverted short locators falls back to 2.
  EXPECT_EQ(d.QSOCalcMethod, 2);

  d.QSOCalcMethod = 7;
  d.ShortToNormal = true;
  NormaliseTestDefaults(d);
  // Conversion gives normal locators, so the distance method is kept.
  EXPECT_EQ(d.QSOCalcMethod, 7);
  EXPECT_TRUE(d.ShortToNormal);

  d.WWLType = 'N';
  NormaliseTestDefaults(d);
  // With normal locators, conversion has no use and is switched off.
  EXPECT_FALSE(d.ShortToNormal);
}

TEST(TestDefaultsTest, NormaliseWithoutExchange) {
  TestDefaults d;
  // The exchange type is empty by default, so these are cleared.
  d.OptionalExchangeBonus = 10;
  d.OptionalExchangeMultiplier = 2;
  NormaliseTestDefaults(d);
  EXPECT_FALSE(d.InsertOptionalExchange);
  EXPECT_EQ(d.OptionalExchangeBonus, 0);
  EXPECT_EQ(d.OptionalExchangeMultiplier, 0);

  // With an exchange type set, the exchange settings are left as they were.
  d.OptionalExchangeType = "DXCC";
  d.InsertOptionalExchange = true;
  d.OptionalExchangeBonus = 10;
  NormaliseTestDefaults(d);
  EXPECT_TRUE(d.InsertOptionalExchange);
  EXPECT_EQ(d.OptionalExchangeBonus, 10);
}

}  // namespace
}  // namespace core
