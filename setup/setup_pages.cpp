/*
 * Decides which set-up keys each page of the set-up screen shows, with the label and F1 help
 * number of each row. The kListed table fixes the rows of the pages that list keys, in display
 * order. PageKeys keeps a listed key only if the key table of setup_config has it, then appends
 * every key of that table that no row lists, placed by the start of its name. PageTitle gives the
 * menu text of a page number. OpensDevice tells which keys name a device the program opens, so a
 * caller can decide whether a change needs the device reopened.
 */
#include "setup/setup_pages.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "setup/setup_config.h"

namespace setup {
namespace {

// One row of a page: the key's name as the key table knows it, the label shown beside its value,
// and its help number. Rows of one page stay together in the table below, in the order they are
// shown. Help numbers follow 4000 + 100 x page + place, so the third row of the entry page (page
// 3) is 4303.
struct ListedKey {
  int page;
  const char* key;
  const char* explanation;
  uint16_t help;  ///< the help section of the key's row, in the block of its page
};

// The help of a row is 4000 + 100 x page + its place on the page, so that a
// key added to a page finds a free number next to its neighbours.
constexpr ListedKey kListed[] = {
    {kBandsPage, "SetupBands", "Bands in use, in menu order", 4201},
    {kBandsPage, "StartBand", "Band the stored-log list opens on", 4202},
    {kBandsPage, "TestDefaultsPerBand", "Test defaults of their own per band", 4203},
    {kBandsPage, "EditTestDefaultsAtStart", "Edit the test defaults at each start", 4204},

    {kEntryPage, "StoreOnEmptyEnter", "Empty Enter stores a complete QSO", 4301},
    {kEntryPage, "ConfirmBeforeStore", "Ask before a QSO is stored", 4302},
    {kEntryPage, "StayInBrowseAfterEdit", "Stay in the browse after an edit", 4303},
    {kEntryPage, "SpaceIsEnter", "Space bar acts as Enter", 4304},
    {kEntryPage, "CommaText", "Report a comma stands for", 4305},
    {kEntryPage, "AuroraUpToBand", "Aurora reports up to band (A-F)", 4306},
    {kEntryPage, "PlainReportIsReceived", "A plain report is the one received", 4307},
    {kEntryPage, "LookUpRawCall", "Look up the raw call in the database", 4308},
    {kEntryPage, "MatchWhileTyping", "Show matching QSOs while typing", 4309},
    {kEntryPage, "NxbMinFragment", "Look up call parts longer than (1-14)", 4310},
    {kEntryPage, "FindWithoutAsking", "Find takes the last word at once", 4311},
    {kEntryPage, "FindAnywhereInDatabase", "Database find matches anywhere", 4312},
    {kEntryPage, "OverwriteMode", "Fields start in overwrite mode", 4313},
    {kEntryPage, "SlashKey", "Key that types a slash", 4314},
    {kEntryPage, "Method9Factor", "Factor of points method 9", 4315},
    {kEntryPage, "Method10Factor", "Factor of points method 10", 4316},
    {kEntryPage, "Method11Factor", "Factor of points method 11", 4317},
    {kEntryPage, "UtcOffsetMinutes", "Local time - UTC in minutes, or auto", 4318},

    {kFilesPage, "CallDatabaseInUse", "Call database in use", 4401},
    {kFilesPage, "CallDatabaseFile", "Call database file", 4402},
    {kFilesPage, "BackupDirectory", "Backup directory (empty: none)", 4403},
    {kFilesPage, "BackupInterval", "Backup after so many QSOs (0: never)", 4404},
    {kFilesPage, "PrinterPort", "Printer LPT1..LPT3 (0: none)", 4405},
    {kFilesPage, "LPT1", "LPT1: a device or |command", 4406},
    {kFilesPage, "LPT2", "LPT2: a device or |command", 4407},
    {kFilesPage, "LPT3", "LPT3: a device or |command", 4408},
    {kFilesPage, "PrintEachQso", "Print each QSO as it is stored", 4409},
    {kFilesPage, "PrinterCodes", "Send the printer's control codes", 4410},
    {kFilesPage, "WidePrintStart", "Text that starts wide print", 4411},
    {kFilesPage, "WidePrintEnd", "Text that ends wide print", 4412},

    {kKeyerPage, "KeyerKind", "Keyer kind (0-3)", 4501},
    {kKeyerPage, "KeyerPort", "Keyer port (0: none)", 4502},
    {kKeyerPage, "InitialKeyerSpeed", "CW speed at start (20-200)", 4503},
    {kKeyerPage, "SidetoneOn", "Side tone while keying", 4504},
    {kKeyerPage, "SidetoneHz", "Side tone pitch in Hz", 4505},
    {kKeyerPage, "KeyerDevice", "Keyer device (tty or parport)", 4506},
    {kKeyerPage, "PttLeadTime", "PTT before the first element, ms", 4507},
    {kKeyerPage, "PttTailTime", "PTT after the last element, ms", 4508},
    {kKeyerPage, "SkipIfMissing", "Skip a message lacking QSO data", 4509},
    {kKeyerPage, "TabPtt", "Tab switches PTT", 4510},
    {kKeyerPage, "MessageName1", "Name of message 1 in the legend", 4511},
    {kKeyerPage, "MessageName2", "Name of message 2 in the legend", 4512},
    {kKeyerPage, "MessageName3", "Name of message 3 in the legend", 4513},
    {kKeyerPage, "MessageName4", "Name of message 4 in the legend", 4514},
    {kKeyerPage, "MessageName5", "Name of message 5 in the legend", 4515},
    {kKeyerPage, "MessageName6", "Name of message 6 in the legend", 4516},
    {kKeyerPage, "MessageName7", "Name of message 7 in the legend", 4517},
    {kKeyerPage, "MessageName8", "Name of message 8 in the legend", 4518},
    {kKeyerPage, "MessageName9", "Name of message 9 in the legend", 4519},
    {kKeyerPage, "MessageName10", "Name of message 10 in the legend", 4520},
    {kKeyerPage, "CwMessage5", "CW text of message 5", 4521},
    {kKeyerPage, "CwMessage6", "CW text of message 6", 4522},
    {kKeyerPage, "CwMessage7", "CW text of message 7", 4523},
    {kKeyerPage, "CwMessage8", "CW text of message 8", 4524},
    {kKeyerPage, "CwMessage9", "CW text of message 9", 4525},
    {kKeyerPage, "CwMessage10", "CW text of message 10", 4526},
    {kKeyerPage, "VoiceMessage1", "Sound file of Ctrl+F1", 4527},
    {kKeyerPage, "VoiceMessage2", "Sound file of Ctrl+F2", 4528},
    {kKeyerPage, "VoiceMessage3", "Sound file of Ctrl+F3", 4529},
    {kKeyerPage, "VoiceMessage4", "Sound file of Ctrl+F4", 4530},
    {kKeyerPage, "KeyerLinkTarget", "Keyer link (kind 3): address or path", 4531},

    {kRotatorPage, "RotatorAddress", "rotctld address, HOST:PORT", 4601},
    {kRotatorPage, "BearingPresets", "Bearings of Alt+1..Alt+=", 4602},

    {kDisplayPage, "ScreenBackground", "Colour: screen background (0-7)", 4701},
    {kDisplayPage, "ScreenText", "Colour: screen text (0-15)", 4702},
    {kDisplayPage, "DialogText", "Colour: dialog text", 4703},
    {kDisplayPage, "MenuText", "Colour: menu text", 4704},
    {kDisplayPage, "MenuBackground", "Colour: menu background", 4705},
    {kDisplayPage, "MenuDisabledText", "Colour: menu item not available", 4706},
    {kDisplayPage, "HighlightText", "Colour: highlight", 4707},
    {kDisplayPage, "DisplayMode", "Display: C colour, M monochrome", 4708},
    {kDisplayPage, "LanguageCode", "Language of help (three letters)", 4709},
    {kDisplayPage, "YesNoKeys", "Keys for yes and no", 4710},
    {kDisplayPage, "YesNoPrompt", "Text: yes/no prompt", 4711},
    {kDisplayPage, "WaitText", "Text: please wait", 4712},
    {kDisplayPage, "EscMenuWord", "Text: ESC to ... in menus", 4713},
    {kDisplayPage, "EscButtonWord", "Text: ESC- ... on forms", 4714},
    {kDisplayPage, "AlertTitle", "Text: title of error boxes", 4715},
};

// The page of a key that no page lists, from the words its name starts with.
int PageOfUnlisted(std::string_view key) {
  // Name starts that put an unlisted key on the keyer page, tried in this order; the first that
  // matches decides, so a name such as "CwDelay" lands there.
  static constexpr std::array<std::string_view, 8> kKeyer = {
      "Keyer", "Cw", "Message", "Voice", "Ptt", "Sidetone", "Tx", "Tune"};
  for (std::string_view start : kKeyer)
    if (key.starts_with(start)) return kKeyerPage;
  // Only the keyer, rotator and entry pages ever receive unlisted keys by name; the Station,
  // Bands, Files, Display and band settings pages show listed keys alone.
  if (key.starts_with("Rotator") || key.starts_with("Bearing")) return kRotatorPage;
  // Any other name falls to the entry page, so an unlisted key always lands on some page.
  return kEntryPage;
}

// Linear search of kListed by exact, case-sensitive name. It returns the table's own static entry,
// so the pointer stays valid, or nullptr when no page lists the key.
const ListedKey* Listed(std::string_view key) {
  for (const ListedKey& listed : kListed)
    if (key == listed.key) return &listed;
  return nullptr;
}

}  // namespace

// Index 0 holds an empty title so that a page number indexes the array directly: PageTitle(5) is
// "Keyer and voice".
std::string PageTitle(int page) {
  static constexpr std::array<const char*, kPageCount + 1> kTitles = {"",
                                                                      "Station",
                                                                      "Bands",
                                                                      "Entry",
                                                                      "Files and printer",
                                                                      "Keyer and voice",
                                                                      "Rotator",
                                                                      "Display and language",
                                                                      "Band display settings"};
  // Any number outside 1..kPageCount, such as 0 or 9, gives an empty title rather than reading
  // past the array.
  return page >= 1 && page <= kPageCount ? kTitles[static_cast<size_t>(page)] : "";
}

// Builds a page's rows in two passes: listed keys first, in table order, then the unlisted keys in
// key-table order.
std::vector<PageKey> PageKeys(int page) {
  std::vector<PageKey> keys;
  // A listed key that the key table lacks is skipped, so every key returned here can be found with
  // FindSetupKey.
  for (const ListedKey& listed : kListed)
    if (listed.page == page && FindSetupKey(listed.key) != nullptr)
      keys.push_back({listed.key, listed.explanation, listed.help});
  // Unlisted keys get their own name as the label and help 0, which the header defines as the
  // page's help. PageOfUnlisted returns only the keyer, rotator and entry pages, and kListed has
  // no rows for pages 1 and 8. So those two pages get an empty list.
  for (const SetupKey& key : SetupKeys())
    if (Listed(key.name) == nullptr && PageOfUnlisted(key.name) == page)
      keys.push_back({key.name, key.name});
  return keys;
}

bool OpensDevice(const std::string& key) {
  // The printers and the keyer's port are opened, not read at each use (a
  // port is not opened at all while the keyer kind is the external link).
  // The link target, the PTT times and the rotator address are read at each use.
  static constexpr std::array<std::string_view, 6> kDevices = {
      "LPT1", "LPT2", "LPT3", "KeyerKind", "KeyerPort", "KeyerDevice"};
  // Exact, case-sensitive match against the six names; any other key, for example "PttLeadTime",
  // gives false.
  return std::find(kDevices.begin(), kDevices.end(), key) != kDevices.end();
}

}  // namespace setup
