/*
 * Checks that both forms write the same keys in the same order, the data file adding Version,
 * Comment and Band and spelling WWLType as a letter. It also checks that everything written, in
 * either form and for each locator type, reads back through ReadDefaultsLine to the same text.
 */
#include "core/files/test_defaults_keys.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(TestDefaultsKeys, BothFormsWriteTheSameKeysButTheLocatorTypeDiffers) {
  TestDefaults d;
  d.WWLType = 'E';
  d.ShortToNormal = true;
  d.OwnCall = "OK1ABC";
  const std::string data =
      DefaultsLines({.defaults = d, .comment = "Field Day", .band = 'C'}, DefaultsForm::kDataFile);
  const std::string def = DefaultsLines({.defaults = d, .comment = {}}, DefaultsForm::kDefFile);
  // OwnWWL shows the internal JO00AA because only OwnCall was set.
  EXPECT_EQ(data.substr(0, data.find("RSTUsed")),
            "Version=3\r\nComment=Field Day\r\nOwnCall=OK1ABC\r\nOwnWWL=JO00AA\r\n"
            "OwnOptionalExchange=\r\nBand=C\r\n");
  EXPECT_EQ(def.substr(0, def.find("RSTUsed")),
            "OwnCall=OK1ABC\r\nOwnWWL=JO00AA\r\nOwnOptionalExchange=\r\n");
  // From RSTUsed on the two files are the same but for the locator type.
  std::string dataRest = data.substr(data.find("RSTUsed"));
  std::string defRest = def.substr(def.find("RSTUsed"));
  EXPECT_NE(dataRest.find("WWLType=E\r\n"), std::string::npos);
  EXPECT_NE(defRest.find("WWLType=Extended\r\n"), std::string::npos);
  // Once the letter is swapped for the word, the rest of the data file equals the defaults file.
  dataRest.replace(dataRest.find("WWLType=E"), 9, "WWLType=Extended");
  EXPECT_EQ(dataRest, defRest);
}

TEST(TestDefaultsKeys, EveryKeyWrittenReadsBackInBothForms) {
  for (char type : {'S', 'N', 'E'}) {
    for (DefaultsForm form : {DefaultsForm::kDataFile, DefaultsForm::kDefFile}) {
      TestDefaults d;
      d.WWLType = type;
      d.RSTUsed = 2;
      d.QSOUsed = 1;
      d.ShortToNormal = true;
      d.InsertOptionalExchange = false;
      d.OptionalExchangeType = "DOK";
      d.OwnOptionalExchange = "B01";
      d.OwnWWL = "JN79VX";
      int n = 0;
      // Precedence makes this key.min + (++n % 2): min+1, min, min+1, and so on, so values differ
      // from key to key.
      for (const NumericDefaultKey& key : kNumericDefaultKeys) d.*key.field = key.min + ++n % 2;
      const std::string text = DefaultsLines({.defaults = d, .comment = "Cup", .band = 'E'}, form);

      TestDefaults read;
      // Seeded with another locator so that a missed OwnWWL line would show in the comparison.
      read.OwnWWL = "AA00AA";
      CommentText comment;
      uint8_t version = 0;
      size_t start = 0;
      while (start < text.size()) {
        // Every written line ends in CR LF, so the search finds an end for each line up to the
        // last.
        const size_t end = text.find("\r\n", start);
        ReadDefaultsLine(text.substr(start, end - start), read, comment, version);
        start = end + 2;
      }
      const std::string again =
          DefaultsLines({.defaults = read, .comment = comment.view(), .band = 'E'}, form);
      EXPECT_EQ(again, text) << type << (form == DefaultsForm::kDataFile ? " data" : " def");
      // Only the data form writes a Version line, so the version stays 0 for the defaults form.
      EXPECT_EQ(version, form == DefaultsForm::kDataFile ? 3 : 0);
    }
  }
}

}  // namespace
}  // namespace core
