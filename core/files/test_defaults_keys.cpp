// The keys of the contest parameters, shared by the data file's header, the
// test defaults file and their reader.
#include "core/files/test_defaults_keys.h"

#include "core/geography/locator.h"
#include "text/key_value.h"
#include "text/text_helpers.h"

namespace core {
namespace {

// Values reach the readers with case kept, so each reader upper-cases through this.
std::string Upper(const std::string& value) { return text::UpperText(value); }

const char* YesNo(bool flag) { return flag ? "Yes" : "No"; }

// Any type other than 'S' or 'E' is written as "Normal".
const char* WwlTypeWord(char type) {
  switch (type) {
    case 'S':
      return "Short";
    case 'E':
      return "Extended";
    default:
      return "Normal";
  }
}

// Each builder captures a pointer to member, so one reader and writer pair serves every field of
// its kind.
DefaultsKey Used(std::string_view name, int TestDefaults::*member) {
  return {name, true,
          [member](DefaultsTarget& t, const std::string& v) {
            t.defaults.*member = ParseUsedValue(Upper(v));
          },
          [member](const DefaultsSource& s, DefaultsForm) {
            return text::NumberText(s.defaults.*member);
          }};
}

DefaultsKey YesNoKey(std::string_view name, bool TestDefaults::*member) {
  return {name, true,
          [member](DefaultsTarget& t, const std::string& v) {
            t.defaults.*member = ParseYesValue(Upper(v));
          },
          [member](const DefaultsSource& s, DefaultsForm) {
            return std::string(YesNo(s.defaults.*member));
          }};
}

// A template so that text fields of different types share one builder.
template <typename Text>
DefaultsKey TextKey(std::string_view name, Text TestDefaults::*member) {
  return {
      name, true,
      [member](DefaultsTarget& t, const std::string& v) { t.defaults.*member = Upper(v); },
      [member](const DefaultsSource& s, DefaultsForm) { return std::string(s.defaults.*member); }};
}

// The lambdas hold the table entry by reference, so MakeKeys passes entries of kNumericDefaultKeys
// itself. Text out of range takes ifInvalid, e.g. MinQSOPoints=0 becomes 1.
DefaultsKey NumericKey(const NumericDefaultKey& key) {
  return {key.key, true,
          [&key](DefaultsTarget& t, const std::string& v) {
            t.defaults.*key.field = text::TextToNumber(Upper(v), key.min, key.max, key.ifInvalid);
          },
          [&key](const DefaultsSource& s, DefaultsForm) {
            return text::NumberText(s.defaults.*key.field);
          }};
}

// The order here is the write order of both files, with the numeric keys last in their table's
// order.
std::vector<DefaultsKey> MakeKeys() {
  std::vector<DefaultsKey> keys = {
      {"Version", false,
       [](DefaultsTarget& t, const std::string& v) {
         // Only version 3 is kept; any other number, or text that is not a number, gives 0.
         t.fileVersion = text::TextToNumber(v, 0, 255, 0) == 3 ? 3 : 0;
       },
       [](const DefaultsSource&, DefaultsForm) { return std::string("3"); }},
      {"Comment", false, [](DefaultsTarget& t, const std::string& v) { t.comment = v; },
       [](const DefaultsSource& s, DefaultsForm) { return std::string(s.comment); }},
      TextKey("OwnCall", &TestDefaults::OwnCall),
      {"OwnWWL", true,
       [](DefaultsTarget& t, const std::string& v) {
         // A locator that is not one keeps the value held before.
         const std::string value = Upper(v);
         // Keeping the old value is what lets ReadTestDefaultsText refuse a locator while the
         // earlier one stands.
         if (IsValidWwl('N', value)) t.defaults.OwnWWL = value;
       },
       [](const DefaultsSource& s, DefaultsForm) { return std::string(s.defaults.OwnWWL); }},
      TextKey("OwnOptionalExchange", &TestDefaults::OwnOptionalExchange),
      {"Band", false, nullptr,
       [](const DefaultsSource& s, DefaultsForm) { return std::string(1, s.band); }},
      Used("RSTUsed", &TestDefaults::RSTUsed),
      Used("QSOUsed", &TestDefaults::QSOUsed),
      Used("WWLUsed", &TestDefaults::WWLUsed),
      {"WWLType", true,
       [](DefaultsTarget& t, const std::string& v) {
         t.defaults.WWLType = ParseWwlTypeValue(Upper(v));
       },
       [](const DefaultsSource& s, DefaultsForm form) {
         // The data file writes one letter and the defaults file writes the word.
         return form == DefaultsForm::kDataFile ? std::string(1, s.defaults.WWLType)
                                                : std::string(WwlTypeWord(s.defaults.WWLType));
       }},
      YesNoKey("ShortToNormal", &TestDefaults::ShortToNormal),
      TextKey("OptionalExchangeType", &TestDefaults::OptionalExchangeType),
      YesNoKey("InsertOptionalExchange", &TestDefaults::InsertOptionalExchange),
  };
  for (const NumericDefaultKey& numeric : kNumericDefaultKeys) keys.push_back(NumericKey(numeric));
  return keys;
}

}  // namespace

const std::vector<DefaultsKey>& DefaultsKeys() {
  // Built on first use; the reference handed out stays valid for the whole run.
  static const std::vector<DefaultsKey> keys = MakeKeys();
  return keys;
}

std::string DefaultsLines(const DefaultsSource& source, DefaultsForm form) {
  std::string out;
  for (const DefaultsKey& key : DefaultsKeys()) {
    // The data file form writes every key; the defaults file skips Version, Comment and Band.
    if (form == DefaultsForm::kDefFile && !key.inDefFile) continue;
    out += key.name;
    out += '=';
    out += key.write(source, form);
    // The last line also gets CR LF.
    out += "\r\n";
  }
  return out;
}

void ReadDefaultsLine(std::string_view line, TestDefaults& d, CommentText& comment,
                      uint8_t& fileVersion) {
  const text::KeyValue kv = text::SplitKeyValue(1, line);
  // Lines that yield no key are ignored.
  if (kv.key.empty()) return;
  DefaultsTarget target{d, comment, fileVersion};
  for (const DefaultsKey& key : DefaultsKeys()) {
    // The split key is compared with the upper-cased name. Keys without a reader are skipped, and
    // the first match ends the search.
    if (key.read && kv.key == text::UpperText(key.name)) {
      key.read(target, kv.value);
      return;
    }
  }
}

}  // namespace core
