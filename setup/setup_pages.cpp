#include "setup/setup_pages.h"

#include <array>
#include <string_view>

#include "setup/setup_config.h"

namespace setup {
namespace {

struct ListedKey {
  int page;
  const char* key;
  const char* explanation;
};

constexpr ListedKey kListed[] = {
    {kBandsPage, "SetupBands", "Bands in use, in menu order"},
    {kBandsPage, "StartBand", "Band the band menu starts on"},
    {kBandsPage, "TestDefaultsPerBand", "Test defaults of their own per band"},
    {kBandsPage, "EditTestDefaultsAtStart", "Edit the test defaults at each start"},

    {kEntryPage, "StoreOnEmptyEnter", "Empty Enter stores a complete QSO"},
    {kEntryPage, "ConfirmBeforeStore", "Ask before a QSO is stored"},
    {kEntryPage, "StayInBrowseAfterEdit", "Stay in the browse after an edit"},
    {kEntryPage, "SpaceIsEnter", "Space bar acts as Enter"},
    {kEntryPage, "CommaText", "Report a comma stands for"},
    {kEntryPage, "AuroraUpToBand", "Aurora reports up to band (A-F)"},
    {kEntryPage, "PlainReportIsReceived", "A plain report is the one received"},
    {kEntryPage, "LookUpRawCall", "Look up the raw call in the database"},
    {kEntryPage, "MatchWhileTyping", "Show matching QSOs while typing"},
    {kEntryPage, "NxbMinFragment", "Shortest call part looked up (1-14)"},
    {kEntryPage, "FindWithoutAsking", "Find takes the last word at once"},
    {kEntryPage, "FindAnywhereInDatabase", "Database find matches anywhere"},
    {kEntryPage, "OverwriteMode", "Fields start in overwrite mode"},
    {kEntryPage, "SlashKey", "Key that types a slash"},
    {kEntryPage, "Method9Factor", "Factor of points method 9"},
    {kEntryPage, "Method10Factor", "Factor of points method 10"},
    {kEntryPage, "Method11Factor", "Factor of points method 11"},
    {kEntryPage, "UtcOffsetMinutes", "Local time - UTC in minutes, or auto"},

    {kFilesPage, "CallDatabaseInUse", "Call database in use"},
    {kFilesPage, "CallDatabaseFile", "Call database file"},
    {kFilesPage, "BackupDirectory", "Backup directory (empty: none)"},
    {kFilesPage, "BackupInterval", "Backup after so many QSOs (0: never)"},
    {kFilesPage, "PrinterPort", "Printer LPT1..LPT3 (0: none)"},
    {kFilesPage, "LPT1", "LPT1: a device or |command"},
    {kFilesPage, "LPT2", "LPT2: a device or |command"},
    {kFilesPage, "LPT3", "LPT3: a device or |command"},
    {kFilesPage, "PrintEachQso", "Print each QSO as it is stored"},
    {kFilesPage, "PrinterCodes", "Send the printer's control codes"},
    {kFilesPage, "WidePrintStart", "Text that starts wide print"},
    {kFilesPage, "WidePrintEnd", "Text that ends wide print"},

    {kKeyerPage, "KeyerKind", "Keyer kind (0-3)"},
    {kKeyerPage, "KeyerPort", "Keyer port (0: none)"},
    {kKeyerPage, "InitialKeyerSpeed", "CW speed at start (20-200)"},
    {kKeyerPage, "SidetoneOn", "Side tone while keying"},
    {kKeyerPage, "SidetoneHz", "Side tone pitch in Hz"},
    {kKeyerPage, "KeyerDevice", "Keyer device (tty or parport)"},
    {kKeyerPage, "PttLeadTime", "PTT before the first element, ms"},
    {kKeyerPage, "PttTailTime", "PTT after the last element, ms"},
    {kKeyerPage, "SkipIfMissing", "Skip a message lacking QSO data"},
    {kKeyerPage, "TabPtt", "Tab switches PTT"},
    {kKeyerPage, "MessageName1", "Name of message 1 in the legend"},
    {kKeyerPage, "MessageName2", "Name of message 2 in the legend"},
    {kKeyerPage, "MessageName3", "Name of message 3 in the legend"},
    {kKeyerPage, "MessageName4", "Name of message 4 in the legend"},
    {kKeyerPage, "MessageName5", "Name of message 5 in the legend"},
    {kKeyerPage, "MessageName6", "Name of message 6 in the legend"},
    {kKeyerPage, "MessageName7", "Name of message 7 in the legend"},
    {kKeyerPage, "MessageName8", "Name of message 8 in the legend"},
    {kKeyerPage, "MessageName9", "Name of message 9 in the legend"},
    {kKeyerPage, "MessageName10", "Name of message 10 in the legend"},
    {kKeyerPage, "CwMessage5", "CW text of message 5"},
    {kKeyerPage, "CwMessage6", "CW text of message 6"},
    {kKeyerPage, "CwMessage7", "CW text of message 7"},
    {kKeyerPage, "CwMessage8", "CW text of message 8"},
    {kKeyerPage, "CwMessage9", "CW text of message 9"},
    {kKeyerPage, "CwMessage10", "CW text of message 10"},
    {kKeyerPage, "VoiceMessage1", "Sound file of Ctrl+F1"},
    {kKeyerPage, "VoiceMessage2", "Sound file of Ctrl+F2"},
    {kKeyerPage, "VoiceMessage3", "Sound file of Ctrl+F3"},
    {kKeyerPage, "VoiceMessage4", "Sound file of Ctrl+F4"},

    {kRotatorPage, "RotatorAddress", "rotctld address, HOST:PORT"},
    {kRotatorPage, "BearingPresets", "Bearings of Alt+1..Alt+="},

    {kDisplayPage, "ScreenBackground", "Colour: screen background (0-7)"},
    {kDisplayPage, "ScreenText", "Colour: screen text (0-15)"},
    {kDisplayPage, "DialogText", "Colour: dialog text"},
    {kDisplayPage, "MenuText", "Colour: menu text"},
    {kDisplayPage, "MenuBackground", "Colour: menu background"},
    {kDisplayPage, "MenuDisabledText", "Colour: menu item not available"},
    {kDisplayPage, "HighlightText", "Colour: highlight"},
    {kDisplayPage, "DisplayMode", "Display: C colour, M monochrome"},
    {kDisplayPage, "LanguageCode", "Language of help (three letters)"},
    {kDisplayPage, "YesNoKeys", "Keys for yes and no"},
    {kDisplayPage, "YesNoPrompt", "Text: yes/no prompt"},
    {kDisplayPage, "WaitText", "Text: please wait"},
    {kDisplayPage, "EscMenuWord", "Text: ESC to ... in menus"},
    {kDisplayPage, "EscButtonWord", "Text: ESC- ... on forms"},
    {kDisplayPage, "AlertTitle", "Text: title of error boxes"},
};

// The page of a key that no page lists, from the words its name starts with.
int PageOfUnlisted(std::string_view key) {
  static constexpr std::array<std::string_view, 8> kKeyer = {
      "Keyer", "Cw", "Message", "Voice", "Ptt", "Sidetone", "Tx", "Tune"};
  for (std::string_view start : kKeyer)
    if (key.starts_with(start)) return kKeyerPage;
  if (key.starts_with("Rotator") || key.starts_with("Bearing")) return kRotatorPage;
  return kEntryPage;
}

const ListedKey* Listed(std::string_view key) {
  for (const ListedKey& listed : kListed)
    if (key == listed.key) return &listed;
  return nullptr;
}

}  // namespace

std::string PageTitle(int page) {
  static constexpr std::array<const char*, kPageCount + 1> kTitles = {"",
                                                                      "Station",
                                                                      "Bands",
                                                                      "Entry",
                                                                      "Files and printer",
                                                                      "Keyer and voice",
                                                                      "Rotator",
                                                                      "Display and language"};
  return page >= 1 && page <= kPageCount ? kTitles[static_cast<size_t>(page)] : "";
}

std::vector<PageKey> PageKeys(int page) {
  std::vector<PageKey> keys;
  for (const ListedKey& listed : kListed)
    if (listed.page == page && FindSetupKey(listed.key) != nullptr)
      keys.push_back({listed.key, listed.explanation});
  for (const SetupKey& key : SetupKeys())
    if (Listed(key.name) == nullptr && PageOfUnlisted(key.name) == page)
      keys.push_back({key.name, key.name});
  return keys;
}

bool NeedsRestart(const std::string& key) {
  // The printers and the keyer's devices are opened once, at the start.
  return key.starts_with("LPT") || key.starts_with("Keyer") || key.starts_with("Ptt") ||
         key.starts_with("Rotator");
}

}  // namespace setup
