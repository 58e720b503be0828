// Values of the set-up that steer the devices (backup, printers, keyer,
// rotator) and the display, read from MIRVAK.INI at the start and run through
// the smallest scenario that shows each one steering the program: once without
// the file (the default) and once with the key line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/start/band_attachment.h"
#include "logger/start/startup.h"
#include "logger/views/key_legend.h"
#include "platform/fake/fake_keyer_link.h"
#include "platform/fake/fake_port_lines.h"
#include "platform/fake/fake_printer.h"
#include "platform/fake/fake_rotator.h"
#include "platform/fake/fake_voice_driver.h"
#include "screen/message_box.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"
#include "setup/setup_values_fixture.h"

namespace setup {
namespace {

namespace fs = std::filesystem;
namespace scan = platform::scan;
using testing::AfterEntry;
using testing::OnTheTestContest;
using testing::Scenario;
using testing::SetupValuesTest;
using testing::ValueCase;

constexpr const char* kQso = "DL0GTH 59 59001 JO50VI\r";

/// The double-framed box of a page around text: its title, then its lines
/// with the blanks around them cut, the empty ones left out; "" when no box
/// holds text.
std::string BoxWith(const platform::PageCells& page, const std::string& text) {
  std::vector<std::string> rows;
  for (int y = 1; y <= 25; ++y) {
    std::string row = screen::testing::PageRows(page, y, y);
    row.pop_back();
    rows.push_back(row + std::string(80 - row.size(), ' '));
  }
  for (size_t y = 0; y < rows.size(); ++y) {
    const size_t at = rows[y].find(text);
    if (at == std::string::npos) continue;
    const size_t left = rows[y].rfind('\xBA', at), right = rows[y].find('\xBA', at);
    if (left == std::string::npos || right == std::string::npos) return "";
    size_t top = y;
    while (top > 0 && rows[top][left] == '\xBA') --top;
    if (rows[top][left] != '\xC9') return "";
    auto inner = [&](size_t row, const char* blanks) {
      const std::string part = rows[row].substr(left + 1, right - left - 1);
      const size_t first = part.find_first_not_of(blanks);
      return first == std::string::npos
                 ? std::string()
                 : part.substr(first, part.find_last_not_of(blanks) - first + 1);
    };
    std::string box = inner(top, " \xCD") + ":";
    for (size_t row = top + 1; row < rows.size() && rows[row][left] == '\xBA'; ++row) {
      if (!inner(row, " ").empty()) box += " " + inner(row, " ");
    }
    return box;
  }
  return "";
}

/// The fake devices a scenario hands the run, as main hands out the real
/// ones, and every page the terminal was shown; all taken back at the end.
struct Devices {
  explicit Devices(SetupValuesTest& t) : port(t.clock), t_(t) {
    t.keyboard.SetClock(&t.clock);
    t.speaker.events.clear();
    t.run.keyerPort = &port;
    t.run.keyerPtt = t.run.keyerKeyDown = false;
    t.run.printer = &printer;
    t.run.keyerLink = &link;
    t.run.KeyerLinkProblemShown = false;
    t.run.rotator = &rotator;
    t.run.voiceDriver = &voice;
    t.screen.terminal = &shots;
    t.screen.transmitting = false;
    voice.answer.lengthMs = 0;  // over at once: the keys that follow are the loop's
  }
  ~Devices() {
    t_.run.keyerPort = nullptr;
    t_.run.printer = nullptr;
    t_.run.keyerLink = nullptr;
    t_.run.rotator = nullptr;
    t_.run.voiceDriver = nullptr;
    t_.screen.terminal = &t_.terminal;
  }
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;

  /// The port's writes in order, each as its register (M modem control,
  /// C control, D data) and value.
  std::string PortWrites() const {
    std::string out;
    for (const auto& w : port.writes) {
      const char reg = w.reg == platform::PortRegister::kModemControl ? 'M'
                       : w.reg == platform::PortRegister::kControl    ? 'C'
                                                                      : 'D';
      out += (out.empty() ? "" : " ") + std::string(1, reg) + std::to_string(w.value);
    }
    return out.empty() ? "port untouched" : out;
  }
  /// What went over the keyer link: target and payload of each send.
  std::string LinkPayloads() const {
    std::string out;
    for (const auto& s : link.sent)
      out += (out.empty() ? "" : " ") + s.target + "<" + s.payload + ">";
    return out.empty() ? "link unused" : out;
  }
  /// The box around text on the last page shown that holds it, as BoxWith reads it.
  std::string ShownBoxWith(const std::string& text) const {
    for (auto it = shots.shots.rbegin(); it != shots.shots.rend(); ++it) {
      const std::string box = BoxWith(*it, text);
      if (!box.empty()) return box;
    }
    return "";
  }
  /// The row of the last page shown that holds text, blanks around it cut.
  std::string ShownRowWith(const std::string& text) const {
    for (auto it = shots.shots.rbegin(); it != shots.shots.rend(); ++it) {
      for (int y = 1; y <= 25; ++y) {
        const std::string row = screen::testing::PageRows(*it, y, y);
        if (row.find(text) == std::string::npos) continue;
        const size_t first = row.find_first_not_of(' ');
        return row.substr(first, row.size() - 1 - first);
      }
    }
    return "";
  }

  platform::fake::FakePortLines port;
  platform::fake::FakePrinter printer;
  platform::fake::FakeKeyerLink link;
  platform::fake::FakeRotator rotator;
  platform::fake::FakeVoiceDriver voice;
  screen::testing::ShotTerminal shots;

 private:
  SetupValuesTest& t_;
};

std::string Nothing(logger::BandSession&) { return ""; }

// ---------------------------------------------------------------------------
// Backup: F2 and the copy after every n-th QSO, through the set-up component.

/// The entry loop as AfterEntry runs it on the keys the scenario pressed,
/// with the set-up component of the program attached to the band, so that F2
/// and the periodic backup copy for real. Gives the copies below BACKUP, each
/// with the number of its QSOs.
std::string CopiesAfterEntry(SetupValuesTest& t) {
  fs::remove_all(t.home / "MV_C_144");
  fs::remove_all(t.home / "BACKUP");
  t.run.dxcc = logger::testing::SmallDxccDatabase();
  t.run.setupComponent = &t.setup;
  {
    logger::BandSession s{t.run};
    logger::BandAttachment attached(t.setup, s);
    OnTheTestContest(t, s);
    t.keyboard.PressScan(scan::kF10);
    t.keyboard.Type("1");  // the exit menu: back to the main menu
    logger::RunEntryLoop(s);
  }
  t.run.setupComponent = nullptr;
  t.setup.AttachBand(&t.band);
  std::string out;
  if (fs::is_directory(t.home / "BACKUP")) {
    for (const auto& e : fs::recursive_directory_iterator(t.home / "BACKUP")) {
      if (!e.is_regular_file()) continue;
      out += fs::relative(e.path(), t.home).string() + " with " +
             std::to_string(logger::testing::QsoLines(e.path().string()).size()) + " QSOs";
    }
  }
  return out.empty() ? "no copy" : out;
}

std::string CopyOnF2(SetupValuesTest& t) {
  t.keyboard.Type(kQso);
  t.keyboard.PressScan(scan::kF2);
  return CopiesAfterEntry(t);
}

std::string CopiesWhileLoggingThree(SetupValuesTest& t) {
  t.run.setup.BackupDirectory = "BACKUP";
  t.keyboard.Type("DL0GTH 59 59001 JO50VI\rOK1ABC 59 59002 JN79US\rOE3XYZ 59 59003 JN88EF\r");
  return CopiesAfterEntry(t);
}

// ---------------------------------------------------------------------------
// Printers: one QSO logged with printers 1 and 2 in place.

// The QSO of kQso as the printer gets it, narrow and wide.
constexpr const char* kNarrowLine =
    "C 20240504 1412 DL0GTH         59   001 59   001        JO50VI      192 278     \r\n";
constexpr const char* kWideLine =
    "C 20240504 1412 DL0GTH         59   001 59   001 SSB/SSB        JO50VI       192 278      "
    "\r\n";

std::string PrintedWhenLogging(SetupValuesTest& t) {
  Devices d(t);
  d.printer.printers[1] = {};
  d.printer.printers[2] = {};
  return AfterEntry(t, kQso, [&](logger::BandSession&) {
    return "1[" + d.printer.printers[1].written + "] 2[" + d.printer.printers[2].written + "]";
  });
}
std::string PrintedWithPrintEachQso(SetupValuesTest& t) {
  t.run.setup.PrintEachQso = true;
  return PrintedWhenLogging(t);
}
std::string PrintedOnPrinterOne(SetupValuesTest& t) {
  t.run.setup.PrinterPort = 1;
  return PrintedWhenLogging(t);
}
std::string PrintedOnBoth(SetupValuesTest& t) {
  t.run.setup.PrintEachQso = true;
  t.run.setup.PrinterPort = 1;
  return PrintedWhenLogging(t);
}
/// What a wide print puts before and after the QSO's line.
std::string AroundTheWideLine(SetupValuesTest& t) {
  t.run.setup.PrinterCodes = true;
  std::string printed = PrintedOnBoth(t);
  const size_t line = printed.find(kWideLine);
  if (line == std::string::npos) return "no wide line: " + printed;
  return printed.replace(line, std::string(kWideLine).size(), "...");
}

/// The set-up component as the program loads it, on a DXCC table of one
/// entity, whose first start prints one line on each printer the logger
/// opened as the set-up names them.
class PrintingSetup : public MirvakSetup {
 public:
  explicit PrintingSetup(const logger::SetupRunView& run)
      : MirvakSetup(run), printer_(run.printer) {}
  void LoadDxccTable(uint8_t, uint16_t&, uint16_t& entries) override { entries = 1; }
  void FirstStart() override {
    for (int n = 1; n <= 3; ++n) {
      if (printer_ == nullptr || !printer_->Open(n)) continue;
      printer_->Write(n, "LPT" + std::to_string(n) + "\r\n");
      printer_->Flush(n);
      printer_->Close(n);
    }
  }

 private:
  platform::PrinterDevice*& printer_;
};

/// The program from its start to F10 in the main menu, with three empty
/// files where LPT1..LPT3 may print; gives the exit code, the refusal if any,
/// and what each file got.
std::string PrinterFilesAfterARun(SetupValuesTest& t) {
  t.WriteFile("MIRVAK.OVR", "module");
  t.environment.variables["MIRVAK"] = t.home.string();
  for (int n = 1; n <= 3; ++n) t.WriteFile("PRN" + std::to_string(n) + ".TXT", "");
  std::ostringstream out;
  t.keyboard.PressScan(scan::kF10);
  const int code = logger::RunMirvak(
      t.run, out, [](const std::string&, const logger::SetupRunView& run, std::string&) {
        return std::make_shared<PrintingSetup>(run);
      });
  std::string files = "exit " + std::to_string(code) + out.str();
  for (int n = 1; n <= 3; ++n) {
    std::ifstream in(t.home / ("PRN" + std::to_string(n) + ".TXT"), std::ios::binary);
    files += " PRN" + std::to_string(n) + "[" +
             std::string(std::istreambuf_iterator<char>(in), {}) + "]";
  }
  return files;
}

// ---------------------------------------------------------------------------
// Keyer: the stored messages in the entry loop.

/// Presses Ctrl+F<n> as a terminal sends it, then lets time pass for the keying.
void CtrlF(SetupValuesTest& t, int n) {
  t.keyboard.PressScan(static_cast<char>(scan::kCtrlF1 + n - 1), platform::kCtrlHeld);
  t.keyboard.Idle(2000);
}

/// Ctrl+F5 with message 5 set: what the port and the keyer link got.
std::string KeyedByCtrlF5(SetupValuesTest& t, const std::string& message) {
  Devices d(t);
  t.run.setup.CwMessages[0] = message;
  CtrlF(t, 5);
  AfterEntry(t, "", Nothing);
  return d.PortWrites() + ", " + d.LinkPayloads();
}
std::string KeyedWithoutAPort(SetupValuesTest& t) { return KeyedByCtrlF5(t, "E"); }
std::string KeyedOnTheSerialPort(SetupValuesTest& t) {
  t.run.setup.KeyerPort = 1;
  return KeyedByCtrlF5(t, "E");
}
std::string KeyedOverTheLink(SetupValuesTest& t, const std::string& message) {
  t.run.setup.KeyerPort = 1;
  t.run.setup.KeyerKind = 3;
  return KeyedByCtrlF5(t, message);
}
std::string ELinked(SetupValuesTest& t) { return KeyedOverTheLink(t, "E"); }
std::string ThanksToACallNotYetTyped(SetupValuesTest& t) { return KeyedOverTheLink(t, "TU $C"); }

/// The ms from PTT on to the key going down, and from the key's last coming
/// up to PTT off, on the serial port.
std::string PttTimes(SetupValuesTest& t) {
  t.run.setup.KeyerPort = 1;
  Devices d(t);
  t.run.setup.CwMessages[0] = "E";
  CtrlF(t, 5);
  AfterEntry(t, "", Nothing);
  constexpr uint8_t kPtt = platform::kRtsBit, kKeyDown = platform::kRtsBit | platform::kDtrBit;
  int64_t pttOn = -1, keyDown = -1, keyUp = -1, pttOff = -1;
  for (const auto& w : d.port.writes) {
    if (w.value == kPtt && pttOn < 0) pttOn = w.ms;
    if (w.value == kKeyDown && keyDown < 0) keyDown = w.ms;
    if (w.value == kPtt && keyDown >= 0) keyUp = w.ms;
    if (w.value == 0 && keyUp >= 0 && pttOff < 0) pttOff = w.ms;
  }
  return d.PortWrites() + ": lead " + std::to_string(keyDown - pttOn) + " ms, tail " +
         std::to_string(pttOff - keyUp) + " ms";
}

/// The speaker's tones (0: off) while message 5 is keyed on the serial port.
std::string SpeakerWhileKeying(SetupValuesTest& t) {
  t.run.setup.KeyerPort = 1;
  Devices d(t);
  t.run.setup.CwMessages[0] = "E";
  CtrlF(t, 5);
  AfterEntry(t, "", Nothing);
  std::string out;
  for (int hz : t.speaker.events) out += (out.empty() ? "" : " ") + std::to_string(hz);
  return out;
}

std::string PortAfterTab(SetupValuesTest& t) {
  t.run.setup.KeyerPort = 1;
  Devices d(t);
  t.keyboard.PressChar(9);
  AfterEntry(t, "", Nothing);
  return d.PortWrites();
}

/// The name of stored message n in the Ctrl layer's legend, as Ctrl+F1
/// shows it (without a keyer it keys nothing).
std::string CtrlLegendName(SetupValuesTest& t, int n) {
  Devices d(t);
  CtrlF(t, 1);
  AfterEntry(t, "", Nothing);
  for (const platform::PageCells& shot : d.shots.shots) {
    const std::string bottom = screen::testing::PageRows(shot, 25, 25);
    if (bottom.find("-Help") != std::string::npos) continue;  // the plain legend
    const std::string name = bottom.substr(static_cast<size_t>(logger::LegendNameColumn(n)), 5);
    return name.substr(0, name.find_last_not_of(" \n") + 1);
  }
  return "no Ctrl legend";
}

/// What Ctrl+F<n> hands the keyer link.
std::string LinkedByCtrlF(SetupValuesTest& t, int n) {
  t.run.setup.KeyerPort = 1;
  t.run.setup.KeyerKind = 3;
  Devices d(t);
  CtrlF(t, n);
  AfterEntry(t, "", Nothing);
  return d.LinkPayloads();
}

/// The file that Ctrl+F<n> plays, below the home directory, or the warning
/// (a space closes it).
std::string PlayedByCtrlF(SetupValuesTest& t, int n) {
  t.run.setup.KeyerPort = 1;
  t.run.setup.KeyerKind = 1;
  Devices d(t);
  t.WriteFile("V" + std::to_string(n) + ".WAV", "RIFF");
  CtrlF(t, n);
  t.keyboard.Type(" ");
  AfterEntry(t, "", Nothing);
  std::string out;
  for (const std::string& path : d.voice.started) {
    out += (out.empty() ? "" : " ") + fs::relative(path, t.home).string();
  }
  return out.empty() ? d.ShownBoxWith("No file") : out;
}

// ---------------------------------------------------------------------------
// Rotator: Alt+1 and Alt+- turn it to the first and the last preset.

std::string RotatorAfterAltKeys(SetupValuesTest& t) {
  Devices d(t);
  t.keyboard.PressScan(scan::kAlt1, platform::kAltHeld);
  t.keyboard.Type(" ");  // closes the box when there is no rotator
  t.keyboard.PressScan(static_cast<char>(scan::kAlt1 + 10), platform::kAltHeld);
  t.keyboard.Type(" ");
  AfterEntry(t, "", Nothing);
  std::string out;
  for (size_t i = 0; i < d.rotator.commands.size(); ++i) {
    out += (out.empty() ? "" : ", ") + d.rotator.addresses[i] + " " + d.rotator.commands[i];
  }
  return out.empty() ? d.ShownBoxWith("No rotator") : out;
}
std::string RotatorOnLoopback(SetupValuesTest& t) {
  t.run.setup.RotatorAddress = "127.0.0.1:4533";
  return RotatorAfterAltKeys(t);
}

// ---------------------------------------------------------------------------
// Display: the entry screen's colours and the texts of the toolkit.

/// The attribute of the cell at (x, y) of the entry screen.
Scenario EntryScreenAttribute(int x, int y) {
  return [x, y](SetupValuesTest& t) {
    Devices d(t);
    AfterEntry(t, "", Nothing);
    return std::to_string(d.shots.shots.back()[static_cast<size_t>((y - 1) * 80 + x - 1)].attr);
  };
}
std::string Attribute(int fg, int bg) { return std::to_string(fg + 16 * bg); }

std::string ConfirmationQuestion(SetupValuesTest& t) {
  t.run.setup.ConfirmBeforeStore = true;
  Devices d(t);
  AfterEntry(t, std::string(kQso) + "N", Nothing);
  return d.ShownRowWith("All input correct");
}

std::string StatusBox(SetupValuesTest& t) {
  screen::StatusBox(t.screen, "Sorting and checking data");
  return BoxWith(t.screen.page, "Sorting");
}

std::string FindQuestion(SetupValuesTest& t) {
  Devices d(t);
  t.keyboard.PressScan(scan::kF8);
  t.keyboard.Esc();
  AfterEntry(t, "", Nothing);
  return d.ShownBoxWith("-OK");
}

std::string KeyerLinkWarning(SetupValuesTest& t) {
  t.run.setup.KeyerPort = 1;
  t.run.setup.KeyerKind = 3;
  Devices d(t);
  d.link.result = platform::KeyerLinkResult::kNoTarget;
  t.run.setup.CwMessages[0] = "E";
  CtrlF(t, 5);
  t.keyboard.Esc();
  AfterEntry(t, "", Nothing);
  return d.ShownBoxWith("Keyer link:");
}

// The line of each case of a generated row shape, kept while the cases run.
using Lines = std::list<std::string>;

TEST_F(SetupValuesTest, BackupPrinterAndRotatorValuesSteerTheirDevices) {
  Lines lines;
  std::vector<ValueCase> cases = {
      {"BackupDirectory=BACKUP", CopyOnF2, "no copy",
       "BACKUP/MV_C_144/MV240504/MV240504.DAT with 1 QSOs"},
      {"BackupInterval=2", CopiesWhileLoggingThree, "no copy",
       "BACKUP/MV_C_144/MV240504/MV240504.DAT with 2 QSOs"},
      {"PrintEachQso=YES", PrintedOnPrinterOne, "1[] 2[]",
       "1[" + std::string(kNarrowLine) + "] 2[]"},
      {"PrinterPort=2", PrintedWithPrintEachQso, "1[] 2[]",
       "1[] 2[" + std::string(kNarrowLine) + "]"},
      {"PrinterCodes=YES", PrintedOnBoth, "1[" + std::string(kNarrowLine) + "] 2[]",
       "1[" + std::string(kWideLine) + "] 2[]"},
      {"WidePrintStart=<W>", AroundTheWideLine, "1[...] 2[]", "1[<W>...] 2[]"},
      {"WidePrintEnd=</W>", AroundTheWideLine, "1[...] 2[]", "1[...</W>] 2[]"},
      {"RotatorAddress=127.0.0.1:4533", RotatorAfterAltKeys,
       "Rotator: No rotator set up RotatorAddress in MIRVAK.INI Press SPACE to continue",
       "127.0.0.1:4533 P 0 0, 127.0.0.1:4533 P 0 0"},
      {"BearingPresets=10,20,30,40,50,60,70,80,90,100,110", RotatorOnLoopback,
       "127.0.0.1:4533 P 0 0, 127.0.0.1:4533 P 0 0",
       "127.0.0.1:4533 P 10 0, 127.0.0.1:4533 P 110 0"},
  };
  // Each printer prints where its own line names, as a device or a file.
  for (int n = 1; n <= 3; ++n) {
    const std::string printer = "LPT" + std::to_string(n);
    const std::string line = printer + "=" + (home / ("PRN" + std::to_string(n) + ".TXT")).string();
    std::string withLine = "exit 0";
    for (int file = 1; file <= 3; ++file) {
      withLine += " PRN" + std::to_string(file) + "[" + (file == n ? printer + "\r\n" : "") + "]";
    }
    cases.push_back({lines.emplace_back(line).c_str(), PrinterFilesAfterARun,
                     "exit 0 PRN1[] PRN2[] PRN3[]", withLine});
  }
  RunValueCases(*this, cases);
}

TEST_F(SetupValuesTest, KeyerValuesSteerTheKeying) {
  Lines lines;
  std::vector<ValueCase> cases = {
      {"KeyerPort=2", KeyedWithoutAPort, "port untouched, link unused",
       "C15 C7 C15 C10 D0, link unused"},
      {"KeyerKind=3", KeyedOnTheSerialPort, "M2 M3 M2 M0, link unused",
       "port untouched, <1;E;100;0>"},
      {"KeyerLinkTarget=udp:127.0.0.1:6789", ELinked, "port untouched, <1;E;100;0>",
       "port untouched, udp:127.0.0.1:6789<1;E;100;0>"},
      {"SkipIfMissing=YES", ThanksToACallNotYetTyped, "port untouched, <1;TU ;100;0>",
       "port untouched, link unused"},
      {"PttLeadTime=150", PttTimes, "M2 M3 M2 M0: lead 0 ms, tail 0 ms",
       "M2 M3 M2 M0: lead 150 ms, tail 0 ms"},
      {"PttTailTime=80", PttTimes, "M2 M3 M2 M0: lead 0 ms, tail 0 ms",
       "M2 M3 M2 M0: lead 0 ms, tail 80 ms"},
      {"SidetoneOn=NO", SpeakerWhileKeying, "700 0", "0"},
      {"SidetoneHz=1000", SpeakerWhileKeying, "700 0", "1000 0"},
      // Installed as the loop starts (off), Tab (on), the loop's end (off).
      {"TabPtt=YES", PortAfterTab, "port untouched", "M0 M2 M0"},
  };
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "TU" + std::to_string(n);
    cases.push_back({lines.emplace_back("MessageName" + std::to_string(n) + "=" + name).c_str(),
                     [n](SetupValuesTest& t) { return CtrlLegendName(t, n); },
                     n == 10 ? "Ms10" : "Msg " + std::to_string(n), name});
  }
  for (int n = 5; n <= 10; ++n) {
    const std::string text = "TEST " + std::to_string(n);
    cases.push_back({lines.emplace_back("CwMessage" + std::to_string(n) + "=" + text).c_str(),
                     [n](SetupValuesTest& t) { return LinkedByCtrlF(t, n); }, "link unused",
                     "<1;" + text + ";100;0>"});
  }
  for (int n = 1; n <= 4; ++n) {
    const std::string file = "V" + std::to_string(n) + ".WAV";
    cases.push_back({lines.emplace_back("VoiceMessage" + std::to_string(n) + "=" + file).c_str(),
                     [n](SetupValuesTest& t) { return PlayedByCtrlF(t, n); },
                     "Voice message: No file for voice message " + std::to_string(n) +
                         " (VoiceMessage" + std::to_string(n) + ") Press SPACE to continue",
                     file});
  }
  RunValueCases(*this, cases);
}

TEST_F(SetupValuesTest, DisplayValuesSteerColoursAndTexts) {
  // The entry screen: its frame, the heading over the QSO, and on the bottom
  // row the key label F1, the name of F1 and the name of F2, which has no
  // backup directory to copy to.
  const int legendF2 = logger::LegendNameColumn(2);
  RunValueCases(
      *this,
      {
          {"ScreenText=14", EntryScreenAttribute(1, 2), Attribute(15, 1), Attribute(14, 1)},
          {"DialogText=11", EntryScreenAttribute(3, 20), Attribute(7, 1), Attribute(11, 1)},
          {"MenuText=5", EntryScreenAttribute(3, 25), Attribute(0, 3), Attribute(5, 3)},
          {"MenuBackground=2", EntryScreenAttribute(3, 25), Attribute(0, 3), Attribute(0, 2)},
          {"MenuDisabledText=9", EntryScreenAttribute(legendF2 + 1, 25), Attribute(8, 3),
           Attribute(9, 3)},
          {"HighlightText=12", EntryScreenAttribute(1, 25), Attribute(4, 3), Attribute(12, 3)},
          {"YesNoPrompt=J: Ja   N: Nein", ConfirmationQuestion, "All input correct Y: Yes   N: No",
           "All input correct J: Ja   N: Nein"},
          {"WaitText=Bitte warten", StatusBox, "Please wait: Sorting and checking data Please wait",
           "Bitte warten: Sorting and checking data Bitte warten"},
          {"EscButtonWord=Abbruch", FindQuestion,
           "QSO find: Input > ESC-Cancel      \x11\xC4\xD9-OK",
           "QSO find: Input > ESC-Abbruch      \x11\xC4\xD9-OK"},
          {"AlertTitle=Fehler", KeyerLinkWarning,
           "Error: Keyer link: no target set up Press ESC to return",
           "Fehler: Keyer link: no target set up Press ESC to return"},
      });
}

}  // namespace
}  // namespace setup
