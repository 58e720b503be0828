#include "setup/setup_config.h"

#include <array>
#include <charconv>
#include <functional>
#include <vector>

#include "text/key_value.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

using logger::SetupValues;

// One key of the configuration file: how to read its value into the
// configuration, and how to write it back.
struct SetupKey {
  const char* name;  ///< as written in the file; matched without case
  std::function<void(SetupConfig&, const std::string&)> read;
  std::function<std::string(const SetupConfig&)> write;
};

bool ParseInt(const std::string& text, int min, int max, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return false;
  }
  out = value;
  return true;
}

bool ParseDouble(const std::string& text, double& out) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 1e6) {
    return false;
  }
  out = value;
  return true;
}

std::string Upper(const std::string& s) { return text::UpperText(s); }

SetupKey Flag(const char* key, bool SetupValues::*member) {
  return {key,
          [member](SetupConfig& c, const std::string& v) {
            std::string u = Upper(v);
            if (u == "YES" || u == "Y" || u == "1") c.values.*member = true;
            if (u == "NO" || u == "N" || u == "0") c.values.*member = false;
          },
          [member](const SetupConfig& c) { return std::string(c.values.*member ? "YES" : "NO"); }};
}

SetupKey Number(const char* key, int SetupValues::*member, int min, int max) {
  return {key,
          [member, min, max](SetupConfig& c, const std::string& v) {
            ParseInt(v, min, max, c.values.*member);
          },
          [member](const SetupConfig& c) { return std::to_string(c.values.*member); }};
}

SetupKey Factor(const char* key, double SetupValues::*member) {
  return {key, [member](SetupConfig& c, const std::string& v) { ParseDouble(v, c.values.*member); },
          [member](const SetupConfig& c) {
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, c.values.*member);
            return ec == std::errc() ? std::string(buffer, end) : std::string("1");
          }};
}

SetupKey Text(const char* key, std::string SetupValues::*member, size_t maxLength) {
  return {key,
          [member, maxLength](SetupConfig& c, const std::string& v) {
            c.values.*member = v.substr(0, maxLength);
          },
          [member](const SetupConfig& c) { return c.values.*member; }};
}

SetupKey Colour(const char* key, uint8_t screen::ColourSet::*member) {
  return {key,
          [member](SetupConfig& c, const std::string& v) {
            int n = 0;
            if (ParseInt(v, 0, 255, n)) c.colours.*member = static_cast<uint8_t>(n);
          },
          [member](const SetupConfig& c) { return std::to_string(c.colours.*member); }};
}

SetupKey ScreenText(const char* key, std::string screen::ScreenTexts::*member, size_t maxLength) {
  return {key,
          [member, maxLength](SetupConfig& c, const std::string& v) {
            if (!v.empty()) c.texts.*member = v.substr(0, maxLength);
          },
          [member](const SetupConfig& c) { return c.texts.*member; }};
}

SetupKey PrinterKey(const char* name, size_t n) {
  return {
      name,
      [n](SetupConfig& c, const std::string& v) { c.values.PrinterTargets[n] = v.substr(0, 255); },
      [n](const SetupConfig& c) { return c.values.PrinterTargets[n]; }};
}

/// One text of an array of the set-up values (index from 0).
template <size_t N>
SetupKey ListText(const char* key, std::array<std::string, N> SetupValues::*member, size_t index,
                  size_t maxLength) {
  return {key,
          [member, index, maxLength](SetupConfig& c, const std::string& v) {
            (c.values.*member)[index] = v.substr(0, maxLength);
          },
          [member, index](const SetupConfig& c) { return (c.values.*member)[index]; }};
}

bool IsBandLetter(char c) { return c >= 'A' && c <= 'P'; }

const std::vector<SetupKey>& Keys() {
  static const std::vector<SetupKey> keys = {
      {"SetupBands",
       [](SetupConfig& c, const std::string& v) {
         // Band letters in menu order, each once; anything else leaves the bands as they were.
         std::string bands;
         for (char ch : Upper(v)) {
           if (!IsBandLetter(ch) || bands.find(ch) != std::string::npos) return;
           bands += ch;
         }
         if (!bands.empty()) c.values.SetupBands = bands;
       },
       [](const SetupConfig& c) { return c.values.SetupBands; }},
      {"StartBand",
       [](SetupConfig& c, const std::string& v) {
         if (v.size() == 1 && IsBandLetter(Upper(v)[0])) c.values.StartBand = Upper(v)[0];
       },
       [](const SetupConfig& c) { return std::string(1, c.values.StartBand); }},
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
         if (v.size() == 1 && Upper(v)[0] >= 'A' && Upper(v)[0] <= 'F') {
           c.values.AuroraUpToBand = Upper(v)[0];
         }
       },
       [](const SetupConfig& c) { return std::string(1, c.values.AuroraUpToBand); }},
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
         size_t n = 0, start = 0;
         for (;;) {
           const size_t comma = v.find(',', start);
           std::string item = v.substr(start, comma == std::string::npos ? comma : comma - start);
           std::erase(item, ' ');
           if (n == presets.size() || !ParseInt(item, 0, 359, presets[n])) return;
           ++n;
           if (comma == std::string::npos) break;
           start = comma + 1;
         }
         if (n == presets.size()) c.values.BearingPresets = presets;
       },
       [](const SetupConfig& c) {
         std::string out;
         for (int b : c.values.BearingPresets) out += (out.empty() ? "" : ",") + std::to_string(b);
         return out;
       }},
      Flag("PlainReportIsReceived", &SetupValues::PlainReportIsReceived),
      Flag("SidetoneOn", &SetupValues::SidetoneOn),
      Flag("LookUpRawCall", &SetupValues::LookUpRawCall),
      Flag("MatchWhileTyping", &SetupValues::MatchWhileTyping),
      Number("NxbMinFragment", &SetupValues::NxbMinFragment, 1, 14),
      Flag("FindWithoutAsking", &SetupValues::FindWithoutAsking),
      Flag("FindAnywhereInDatabase", &SetupValues::FindAnywhereInDatabase),
      Number("KeyerKind", &SetupValues::KeyerKind, 0, 3),
      Number("KeyerPort", &SetupValues::KeyerPort, 0, 4),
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
      Factor("Method9Factor", &SetupValues::Method9Factor),
      Factor("Method10Factor", &SetupValues::Method10Factor),
      Factor("Method11Factor", &SetupValues::Method11Factor),
      {"UtcOffsetMinutes",
       [](SetupConfig& c, const std::string& v) {
         // "auto": the system's zone at each moment, daylight saving time and all.
         int minutes = 0;
         if (Upper(v) == "AUTO") {
           c.values.UtcOffsetMinutes.reset();
         } else if (ParseInt(v, -14 * 60, 14 * 60, minutes)) {
           c.values.UtcOffsetMinutes = minutes;
         }
       },
       [](const SetupConfig& c) {
         return c.values.UtcOffsetMinutes ? std::to_string(*c.values.UtcOffsetMinutes)
                                          : std::string("auto");
       }},
      {"OverwriteMode",
       [](SetupConfig& c, const std::string& v) {
         std::string u = Upper(v);
         if (u == "YES" || u == "Y" || u == "1") c.overwriteMode = true;
         if (u == "NO" || u == "N" || u == "0") c.overwriteMode = false;
       },
       [](const SetupConfig& c) { return std::string(c.overwriteMode ? "YES" : "NO"); }},
      {"SlashKey",
       [](SetupConfig& c, const std::string& v) {
         if (v.size() == 1 && v[0] > ' ') c.slashKey = v[0];
       },
       [](const SetupConfig& c) { return std::string(1, c.slashKey); }},
      Colour("ScreenBackground", &screen::ColourSet::ScreenBackground),
      Colour("ScreenText", &screen::ColourSet::ScreenText),
      Colour("DialogText", &screen::ColourSet::DialogText),
      Colour("MenuText", &screen::ColourSet::MenuText),
      Colour("MenuBackground", &screen::ColourSet::MenuBackground),
      Colour("MenuDisabledText", &screen::ColourSet::MenuDisabledText),
      Colour("HighlightText", &screen::ColourSet::HighlightText),
      {"DisplayMode",
       [](SetupConfig& c, const std::string& v) {
         if (!v.empty()) c.colours.DisplayMode = Upper(v)[0];
       },
       [](const SetupConfig& c) { return std::string(1, c.colours.DisplayMode); }},
      {"LanguageCode",
       [](SetupConfig& c, const std::string& v) {
         std::string u = Upper(v);
         bool letters = u.size() == 3;
         for (char ch : u) letters = letters && ch >= 'A' && ch <= 'Z';
         if (letters) c.texts.LanguageCode = u;
       },
       [](const SetupConfig& c) { return c.texts.LanguageCode; }},
      {"YesNoKeys",
       [](SetupConfig& c, const std::string& v) {
         std::string u = Upper(v);
         if (u.size() == 2 && u[0] != u[1] && u[0] > ' ' && u[1] > ' ') c.texts.YesNoKeys = u;
       },
       [](const SetupConfig& c) { return c.texts.YesNoKeys; }},
      ScreenText("YesNoPrompt", &screen::ScreenTexts::YesNoPrompt, 30),
      ScreenText("WaitText", &screen::ScreenTexts::WaitText, 30),
      ScreenText("EscMenuWord", &screen::ScreenTexts::EscMenuWord, 20),
      ScreenText("EscButtonWord", &screen::ScreenTexts::EscButtonWord, 10),
      ScreenText("AlertTitle", &screen::ScreenTexts::AlertTitle, 30),
  };
  return keys;
}

}  // namespace

void ApplySetupText(std::string_view text, SetupConfig& config) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    text::KeyValue kv = text::SplitKeyValue(1, line);
    if (kv.key.empty()) continue;
    for (const SetupKey& k : Keys()) {
      if (kv.key == text::UpperText(k.name)) {
        k.read(config, kv.value);
        break;
      }
    }
  }
}

std::string SetupText(const SetupConfig& config) {
  std::string out = "! Mirvak set-up. Lines are Key=Value; \"!\" starts a comment.\r\n";
  for (const SetupKey& k : Keys()) {
    out += k.name;
    out += '=';
    out += k.write(config);
    out += "\r\n";
  }
  return out;
}

}  // namespace setup
