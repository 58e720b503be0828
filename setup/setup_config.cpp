/*
 * Defines every set-up key as a table entry. Each entry holds its name, a reader that checks a
 * text value and stores it in the configuration, a writer that formats the current value, its kind
 * and its field width. Lookup by name ignores blanks and case. ApplySetupText passes each key line
 * of a settings text to the matching reader and reports the lines that were refused. SetupText and
 * MergeSetupText collect every key's written value in table order and merge them into the file
 * header or into an old text.
 */
#include "setup/setup_config.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include "core/files/key_lines.h"
#include "text/key_value.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

using logger::SetupValues;

// The whole text must be a decimal number within min..max, so "12x", " 12" and "+12" fail, as does
// 250 with a maximum of 200. out is written only on success.
bool ParseInt(const std::string& text, int min, int max, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return false;
  }
  out = value;
  return true;
}

std::string Upper(const std::string& s) { return text::UpperText(s); }

// "YES", "Y" or "1" and "NO", "N" or "0", in any case; nullopt for anything else.
std::optional<bool> ParseFlag(const std::string& v) {
  const std::string u = Upper(v);
  if (u == "YES" || u == "Y" || u == "1") return true;
  if (u == "NO" || u == "N" || u == "0") return false;
  return std::nullopt;
}

// The reader leaves the member unchanged when a value is refused; the writer always gives YES or
// NO, hence width 3.
SetupKey Flag(const char* key, bool SetupValues::*member) {
  return {key,
          [member](SetupConfig& c, const std::string& v) {
            const std::optional<bool> flag = ParseFlag(v);
            if (flag) c.values.*member = *flag;
            return flag.has_value();
          },
          [member](const SetupConfig& c) { return std::string(c.values.*member ? "YES" : "NO"); },
          KeyKind::kFlag, 3};
}

// The width is the digit count of the longer bound: 20..200 gives 3 and 0..65535 gives 5. A
// refused value leaves the member as it was, because ParseInt writes only on success.
SetupKey Number(const char* key, int SetupValues::*member, int min, int max) {
  return {key,
          [member, min, max](SetupConfig& c, const std::string& v) {
            return ParseInt(v, min, max, c.values.*member);
          },
          [member](const SetupConfig& c) { return std::to_string(c.values.*member); },
          KeyKind::kText,
          static_cast<int>(std::max(std::to_string(min).size(), std::to_string(max).size()))};
}

// Any text is accepted, an empty one included, and is cut to maxLength characters.
SetupKey Text(const char* key, std::string SetupValues::*member, size_t maxLength) {
  return {key,
          [member, maxLength](SetupConfig& c, const std::string& v) {
            c.values.*member = v.substr(0, maxLength);
            return true;
          },
          [member](const SetupConfig& c) { return c.values.*member; }, KeyKind::kText,
          static_cast<int>(maxLength)};
}

// Parsed into a local first, so a refused value leaves the colour unchanged.
SetupKey Colour(const char* key, uint8_t screen::ColourSet::*member) {
  return {key,
          [member](SetupConfig& c, const std::string& v) {
            int n = 0;
            if (!ParseInt(v, 0, 255, n)) return false;
            c.colours.*member = static_cast<uint8_t>(n);
            return true;
          },
          [member](const SetupConfig& c) { return std::to_string(c.colours.*member); },
          KeyKind::kText, 3};
}

// Any other text is cut to maxLength characters, for example 30 for YesNoPrompt.
SetupKey ScreenText(const char* key, std::string screen::ScreenTexts::*member, size_t maxLength) {
  return {key,
          [member, maxLength](SetupConfig& c, const std::string& v) {
            // An empty text would leave a prompt or a title blank.
            if (v.empty()) return false;
            c.texts.*member = v.substr(0, maxLength);
            return true;
          },
          [member](const SetupConfig& c) { return c.texts.*member; }, KeyKind::kText,
          static_cast<int>(maxLength)};
}

// The port number in the key is the array index, so LPT1 fills PrinterTargets[1].
SetupKey PrinterKey(const char* name, size_t n) {
  return {name,
          [n](SetupConfig& c, const std::string& v) {
            c.values.PrinterTargets[n] = v.substr(0, 255);
            return true;
          },
          [n](const SetupConfig& c) { return c.values.PrinterTargets[n]; }, KeyKind::kText, 255};
}

/// One text of an array of the set-up values (index from 0).
template <size_t N>
SetupKey ListText(const char* key, std::array<std::string, N> SetupValues::*member, size_t index,
                  size_t maxLength) {
  // With the indexes given in the table, CwMessage5 to CwMessage10 fill CwMessages[0] to [5].
  return {key,
          [member, index, maxLength](SetupConfig& c, const std::string& v) {
            (c.values.*member)[index] = v.substr(0, maxLength);
            return true;
          },
          [member, index](const SetupConfig& c) { return (c.values.*member)[index]; },
          KeyKind::kText, static_cast<int>(maxLength)};
}

// These are sixteen band letters, A to P, which is also the width of SetupBands.
bool IsBandLetter(char c) { return c >= 'A' && c <= 'P'; }

// Built once, on first use. The table order is the order in which keys are written. Readers are
// found by name, so renaming a key stops old files from setting it.
const std::vector<SetupKey>& Keys() {
  static const std::vector<SetupKey> keys = {
      {"SetupBands",
       [](SetupConfig& c, const std::string& v) {
         // Band letters in menu order, each once; anything else leaves the bands as they were.
         std::string bands;
         // For example "cab" gives "CAB", while "CAC" or "C1" is refused; an empty value is
         // refused as well.
         for (char ch : Upper(v)) {
           if (!IsBandLetter(ch) || bands.find(ch) != std::string::npos) return false;
           bands += ch;
         }
         if (bands.empty()) return false;
         c.values.SetupBands = bands;
         return true;
       },
       [](const SetupConfig& c) { return c.values.SetupBands; }, KeyKind::kText, 16},
      {"StartBand",
       [](SetupConfig& c, const std::string& v) {
         // One letter in either case: "c" gives 'C'.
         if (v.size() != 1 || !IsBandLetter(Upper(v)[0])) return false;
         c.values.StartBand = Upper(v)[0];
         return true;
       },
       [](const SetupConfig& c) { return std::string(1, c.values.StartBand); }, KeyKind::kText, 1},
      Flag("EditTestDefaultsAtStart", &SetupValues::EditTestDefaultsAtStart),
      Flag("TestDefaultsPerBand", &SetupValues::TestDefaultsPerBand),
      Flag("CallDatabaseInUse", &SetupValues::CallDatabaseInUse),
      Text("CallDatabaseFile", &SetupValues::CallDatabaseFile, 255),
      Flag("StoreOnEmptyEnter", &SetupValues::StoreOnEmptyEnter),
      Flag("ConfirmBeforeStore", &SetupValues::ConfirmBeforeStore),
      Flag("StayInBrowseAfterEdit", &SetupValues::StayInBrowseAfterEdit),
      Flag("SpaceIsEnter", &SetupValues::SpaceIsEnter),
      Text("CommaText", &SetupValues::CommaText, 2),
      Number("InitialKeyerSpeed", &SetupValues::InitialKeyerSpeed, 20, 200),
      {"AuroraUpToBand",
       [](SetupConfig& c, const std::string& v) {
         // Only one letter, A to F, in either case.
         if (v.size() != 1 || Upper(v)[0] < 'A' || Upper(v)[0] > 'F') return false;
         c.values.AuroraUpToBand = Upper(v)[0];
         return true;
       },
       [](const SetupConfig& c) { return std::string(1, c.values.AuroraUpToBand); }, KeyKind::kText,
       1},
      Flag("PrintEachQso", &SetupValues::PrintEachQso),
      Number("PrinterPort", &SetupValues::PrinterPort, 0, 3),
      Flag("PrinterCodes", &SetupValues::PrinterCodes),
      PrinterKey("LPT1", 1),
      PrinterKey("LPT2", 2),
      PrinterKey("LPT3", 3),
      Text("WidePrintStart", &SetupValues::WidePrintStart, 30),
      Text("WidePrintEnd", &SetupValues::WidePrintEnd, 30),
      Number("BackupInterval", &SetupValues::BackupInterval, 0, 1999),
      Text("BackupDirectory", &SetupValues::BackupDirectory, 255),
      Text("RotatorAddress", &SetupValues::RotatorAddress, 255),
      {"BearingPresets",
       [](SetupConfig& c, const std::string& v) {
         // Eleven bearings 0..359 separated by commas; a list that is not
         // such leaves the presets as they were.
         std::array<int, 11> presets{};
         // Each item between commas loses its blanks and must lie in 0..359. " 0, 90,180,..."
         // reads fine. A twelfth item fails, ten items fail the count, and an empty value fails as
         // an empty item.
         size_t n = 0, start = 0;
         for (;;) {
           const size_t comma = v.find(',', start);
           // With no comma left, the item runs to the end of the value.
           std::string item = v.substr(start, comma == std::string::npos ? comma : comma - start);
           std::erase(item, ' ');
           // The n == size test comes first, so presets[n] is never indexed past its eleven slots.
           if (n == presets.size() || !ParseInt(item, 0, 359, presets[n])) return false;
           ++n;
           if (comma == std::string::npos) break;
           start = comma + 1;
         }
         if (n != presets.size()) return false;
         c.values.BearingPresets = presets;
         return true;
       },
       [](const SetupConfig& c) {
         std::string out;
         // Written with commas and no blanks, as in "0,30,60"; eleven three-digit bearings plus
         // ten commas give the width 43.
         for (int b : c.values.BearingPresets) out += (out.empty() ? "" : ",") + std::to_string(b);
         return out;
       },
       KeyKind::kText, 43},
      Flag("PlainReportIsReceived", &SetupValues::PlainReportIsReceived),
      Flag("SidetoneOn", &SetupValues::SidetoneOn),
      Flag("LookUpRawCall", &SetupValues::LookUpRawCall),
      Flag("MatchWhileTyping", &SetupValues::MatchWhileTyping),
      Number("NxbMinFragment", &SetupValues::NxbMinFragment, 1, 14),
      Flag("FindWithoutAsking", &SetupValues::FindWithoutAsking),
      Flag("FindAnywhereInDatabase", &SetupValues::FindAnywhereInDatabase),
      Number("KeyerKind", &SetupValues::KeyerKind, 0, 3),
      Number("KeyerPort", &SetupValues::KeyerPort, 0, 4),
      Text("KeyerLinkTarget", &SetupValues::KeyerLinkTarget, 255),
      Text("KeyerDevice", &SetupValues::KeyerDevice, 255),
      Number("PttLeadTime", &SetupValues::PttLeadTime, 0, 65535),
      Number("PttTailTime", &SetupValues::PttTailTime, 0, 65535),
      Flag("SkipIfMissing", &SetupValues::SkipIfMissing),
      Number("SidetoneHz", &SetupValues::SidetoneHz, 100, 4000),
      Flag("TabPtt", &SetupValues::TabPtt),
      ListText("MessageName1", &SetupValues::MessageNames, 0, 5),
      ListText("MessageName2", &SetupValues::MessageNames, 1, 5),
      ListText("MessageName3", &SetupValues::MessageNames, 2, 5),
      ListText("MessageName4", &SetupValues::MessageNames, 3, 5),
      ListText("MessageName5", &SetupValues::MessageNames, 4, 5),
      ListText("MessageName6", &SetupValues::MessageNames, 5, 5),
      ListText("MessageName7", &SetupValues::MessageNames, 6, 5),
      ListText("MessageName8", &SetupValues::MessageNames, 7, 5),
      ListText("MessageName9", &SetupValues::MessageNames, 8, 5),
      ListText("MessageName10", &SetupValues::MessageNames, 9, 5),
      ListText("CwMessage5", &SetupValues::CwMessages, 0, 65),
      ListText("CwMessage6", &SetupValues::CwMessages, 1, 65),
      ListText("CwMessage7", &SetupValues::CwMessages, 2, 65),
      ListText("CwMessage8", &SetupValues::CwMessages, 3, 65),
      ListText("CwMessage9", &SetupValues::CwMessages, 4, 65),
      ListText("CwMessage10", &SetupValues::CwMessages, 5, 65),
      ListText("VoiceMessage1", &SetupValues::VoiceMessages, 0, 255),
      ListText("VoiceMessage2", &SetupValues::VoiceMessages, 1, 255),
      ListText("VoiceMessage3", &SetupValues::VoiceMessages, 2, 255),
      ListText("VoiceMessage4", &SetupValues::VoiceMessages, 3, 255),
      // Whole numbers, as the points are: a factor below 1 would only make
      // the QSOs of those countries score nothing.
      Number("Method9Factor", &SetupValues::Method9Factor, 1, 32767),
      Number("Method10Factor", &SetupValues::Method10Factor, 1, 32767),
      Number("Method11Factor", &SetupValues::Method11Factor, 1, 32767),
      {"UtcOffsetMinutes",
       [](SetupConfig& c, const std::string& v) {
         // "auto": the system's zone at each moment, daylight saving time and all.
         int minutes = 0;
         // "auto" is accepted in any case. A number must lie within -840..840 minutes, and its
         // longest form, "-840", sets the width 4.
         if (Upper(v) == "AUTO") {
           c.values.UtcOffsetMinutes.reset();
         } else if (ParseInt(v, -14 * 60, 14 * 60, minutes)) {
           c.values.UtcOffsetMinutes = minutes;
         } else {
           return v.empty();  // empty: as it was, which is no fault
         }
         return true;
       },
       [](const SetupConfig& c) {
         return c.values.UtcOffsetMinutes ? std::to_string(*c.values.UtcOffsetMinutes)
                                          : std::string("auto");
       },
       KeyKind::kText, 4},
      {"OverwriteMode",
       [](SetupConfig& c, const std::string& v) {
         // Parsed as Flag does, but stored in the configuration itself rather than in its values.
         const std::optional<bool> flag = ParseFlag(v);
         if (flag) c.overwriteMode = *flag;
         return flag.has_value();
       },
       [](const SetupConfig& c) { return std::string(c.overwriteMode ? "YES" : "NO"); },
       KeyKind::kFlag, 3},
      {"SlashKey",
       [](SetupConfig& c, const std::string& v) {
         // One character above the space, kept as typed.
         if (v.size() != 1 || v[0] <= ' ') return false;
         c.slashKey = v[0];
         return true;
       },
       [](const SetupConfig& c) { return std::string(1, c.slashKey); }, KeyKind::kText, 1},
      Colour("ScreenBackground", &screen::ColourSet::ScreenBackground),
      Colour("ScreenText", &screen::ColourSet::ScreenText),
      Colour("DialogText", &screen::ColourSet::DialogText),
      Colour("MenuText", &screen::ColourSet::MenuText),
      Colour("MenuBackground", &screen::ColourSet::MenuBackground),
      Colour("MenuDisabledText", &screen::ColourSet::MenuDisabledText),
      Colour("HighlightText", &screen::ColourSet::HighlightText),
      {"DisplayMode",
       [](SetupConfig& c, const std::string& v) {
         // Only the first character is kept, upper-cased, so "color" gives 'C'.
         if (v.empty()) return false;
         c.colours.DisplayMode = Upper(v)[0];
         return true;
       },
       [](const SetupConfig& c) { return std::string(1, c.colours.DisplayMode); }, KeyKind::kText,
       1},
      {"LanguageCode",
       [](SetupConfig& c, const std::string& v) {
         // Three letters: the code names the help file, so it can name no other path.
         std::string u = Upper(v);
         // Exactly three letters A to Z after upper-casing: "deu" gives "DEU", while "de" or "d1u"
         // is refused.
         bool letters = u.size() == 3;
         for (char ch : u) letters = letters && ch >= 'A' && ch <= 'Z';
         if (letters) c.texts.LanguageCode = u;
         return letters;
       },
       [](const SetupConfig& c) { return c.texts.LanguageCode; }, KeyKind::kText, 3},
      {"YesNoKeys",
       [](SetupConfig& c, const std::string& v) {
         std::string u = Upper(v);
         // Two different non-blank characters after upper-casing: "yn" gives "YN", while "yy" is
         // refused.
         if (u.size() != 2 || u[0] == u[1] || u[0] <= ' ' || u[1] <= ' ') return false;
         c.texts.YesNoKeys = u;
         return true;
       },
       [](const SetupConfig& c) { return c.texts.YesNoKeys; }, KeyKind::kText, 2},
      ScreenText("YesNoPrompt", &screen::ScreenTexts::YesNoPrompt, 30),
      ScreenText("WaitText", &screen::ScreenTexts::WaitText, 30),
      ScreenText("EscMenuWord", &screen::ScreenTexts::EscMenuWord, 20),
      ScreenText("EscButtonWord", &screen::ScreenTexts::EscButtonWord, 10),
      ScreenText("AlertTitle", &screen::ScreenTexts::AlertTitle, 30),
  };
  return keys;
}

}  // namespace

// The same table the readers and writers use, for callers outside this file.
const std::vector<SetupKey>& SetupKeys() { return Keys(); }

// Blanks are dropped and case is ignored, so "utc offset minutes" finds UtcOffsetMinutes; the
// result is null when no key matches.
const SetupKey* FindSetupKey(std::string_view name) {
  std::string wanted;
  for (char c : name)
    if (c != ' ') wanted += text::UpperChar(c);
  for (const SetupKey& k : Keys()) {
    // The first key whose upper-cased name matches is returned.
    if (wanted == text::UpperText(k.name)) return &k;
  }
  return nullptr;
}

// Unknown keys are skipped without being refused. Every reader here that refuses a value leaves
// that part of the configuration as it was.
std::vector<RefusedSetupLine> ApplySetupText(std::string_view text, SetupConfig& config) {
  std::vector<RefusedSetupLine> refused;
  int number = 0;
  for (std::string_view line : core::SettingsLines(text)) {
    // Counted before the key check, so blank and comment lines also advance the number that is
    // reported.
    ++number;
    const text::KeyValue kv = text::SplitKeyValue(1, line);
    if (kv.key.empty()) continue;
    const SetupKey* key = FindSetupKey(kv.key);
    if (key != nullptr && !key->read(config, kv.value)) {
      // The refused line keeps its key as written, trimmed of blanks; with no '=', the whole line
      // is taken.
      std::string_view written = line.substr(0, line.find('='));
      refused.push_back({std::string(text::TrimChars(" ", written)), number});
    }
  }
  return refused;
}

core::KeyLineValues SetupKeyValues(const SetupConfig& config) {
  core::KeyLineValues values;
  // Every key, with its current value, in table order.
  for (const SetupKey& k : Keys()) values.emplace_back(k.name, k.write(config));
  return values;
}

std::string SetupText(const SetupConfig& config) {
  // Starts from the file header, for writing a file afresh; MergeSetupText starts from the old
  // text instead.
  return core::MergeKeyLines(kSetupFileHeader, SetupKeyValues(config));
}

std::string MergeSetupText(std::string_view oldText, const SetupConfig& config) {
  return core::MergeKeyLines(oldText, SetupKeyValues(config));
}

}  // namespace setup
