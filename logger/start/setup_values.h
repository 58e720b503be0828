#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace logger {

/// The user's configuration as the set-up component hands it to the logger,
/// with the defaults that serve until the user changes them.
struct SetupValues {
  // Bands and contest starts.
  std::string SetupBands = "ABCDEFGHIJKLMNOP";
  char StartBand = 'A';
  bool EditTestDefaultsAtStart = false;
  bool TestDefaultsPerBand = false;
  bool CallDatabaseInUse = false;
  std::string CallDatabaseFile = "DATABASE/MIRVAK.NXB";

  // Entry options.
  bool StoreOnEmptyEnter = false;
  bool ConfirmBeforeStore = false;
  /// After an edit opened from the Up browse the browse goes on, instead of ending.
  bool StayInBrowseAfterEdit = false;
  bool SpaceIsEnter = false;
  std::string CommaText = "59";
  int InitialKeyerSpeed = 100;
  char AuroraUpToBand = 'B';

  // Printer and backup.
  bool PrintEachQso = false;
  int PrinterPort = 0;  // 0 = no printer
  /// Where LPT1..LPT3 print: a device path (/dev/usb/lp0) or "|" and a
  /// command to pipe into (|lp -d QUEUE -o raw); index 0 is unused.
  std::array<std::string, 4> PrinterTargets{};
  bool PrinterCodes = false;
  std::string WidePrintStart;
  std::string WidePrintEnd;
  int BackupInterval = 0;  // 0 = never
  /// Where F2 and the periodic backup copy the data file; empty: no backup.
  std::string BackupDirectory;

  // Keyer.
  int KeyerKind = 0;
  int KeyerPort = 0;  // 0 = no keyer
  int KeyerPortAddress = 0;
  /// Where KeyerKind 3 hands its messages: "udp:HOST:PORT", "cwdaemon:HOST:PORT"
  /// (numeric addresses) or a file or FIFO path; empty: nowhere.
  std::string KeyerLinkTarget;
  /// The device that KeyerPort keys: a tty (/dev/ttyUSB0) for the serial
  /// port, a ppdev device for the parallel ones; empty: /dev/ttyS0 or
  /// /dev/parport0.
  std::string KeyerDevice;
  int PttLeadTime = 0;  ///< ms from PTT on to the first element
  int PttTailTime = 0;  ///< ms from the last element to PTT off
  /// A message whose QSO macro has no data is not sent at all.
  bool SkipIfMissing = false;
  int SidetoneHz = 700;
  /// Tab switches PTT on and off.
  bool TabPtt = false;
  /// The names of the ten stored messages in the Ctrl layer's legend (5 characters;
  /// the tenth shows 4).
  std::array<std::string, 10> MessageNames{"Msg 1", "Msg 2", "Msg 3", "Msg 4", "Msg 5",
                                           "Msg 6", "Msg 7", "Msg 8", "Msg 9", "Ms10"};
  /// The CW texts of Ctrl+F5..Ctrl+F10 (messages 5..10), 65 characters each.
  std::array<std::string, 6> CwMessages{};
  /// The sound files of the voice messages Ctrl+F1..Ctrl+F4, below the home directory.
  std::array<std::string, 4> VoiceMessages{};

  // Rotator.
  /// Where Hamlib's rotctld listens, "HOST:PORT" with a numeric host or
  /// localhost; empty: no rotator.
  std::string RotatorAddress;
  /// The bearings of Alt+1 .. Alt+0, Alt+- and Alt+= in degrees.
  std::array<int, 11> BearingPresets{};

  // Word interpretation and the match display while typing.
  /// A report typed alone is the report received (reports sent carry "S" or "Y", a word
  /// of 3 or 4 digits is the serial number); false: it is the report sent.
  bool PlainReportIsReceived = false;
  /// The CW keyer sounds the loudspeaker while keying (TONEON / TONEOFF).
  bool SidetoneOn = true;
  /// Look the raw callsign up in the call database when the full one gave no locator.
  bool LookUpRawCall = false;
  /// The log window shows matching QSOs while the callsign is typed.
  bool MatchWhileTyping = true;
  /// A fragment must be longer than this to be searched in the call database.
  int NxbMinFragment = 2;

  // Find (F8, Shift+F8).
  /// The first search takes the last word of the entry line at once, without asking.
  bool FindWithoutAsking = false;
  /// A call database search finds its text anywhere in a callsign or locator.
  bool FindAnywhereInDatabase = false;

  // Scoring and clock.
  int Method9Factor = 1;
  int Method10Factor = 1;
  int Method11Factor = 1;
  /// Local time minus UTC as the user fixed it; empty ("auto" in the file):
  /// the system zone's offset at each moment.
  std::optional<int> UtcOffsetMinutes;
};

}  // namespace logger
