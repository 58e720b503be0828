#pragma once
// Shared by the entry loop's tests, fuzz target and benchmark: a run and a
// band session on fake devices with a home directory of its own, a small DXCC database, a
// set-up component that records what the loop asks of it, and a keyboard
// whose script can hold idle pauses.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "logger/entry/band_session.h"
#include "logger/start/run_context.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_printer.h"
#include "platform/fake/fake_speaker.h"
#include "platform/fake/fake_voice_driver.h"
#include "screen/screen.h"

namespace logger::testing {

/// A scripted keyboard whose idle times pass on the world's clock, and that
/// ends a test (KeysExhausted) instead of idling for ever once its script has
/// run out.
using IdleKeyboard = platform::fake::FakeKeyboard;

/// The set-up component as the entry loop sees it: records the calls, and
/// F10 leaves the band.
class RecordingSetup : public SetupComponent {
 public:
  void StartupStep1(uint8_t&) override {}
  uint8_t StartupStep2() override { return 0; }
  void LoadDxccTable(uint8_t, uint16_t&, uint16_t&) override {}
  void ShutdownStep1(uint16_t) override {}
  void ShutdownStep2() override {}
  void EntrySwitch(uint8_t value) override { entrySwitches.push_back(value); }
  void AttachBand(const SetupBandView* band) override { attachedBand = band; }
  void ChangeSetup() override {}
  void SystemMenu() override { ++systemMenus; }
  void BeforeEntry() override {}
  void AskComment(std::string&) override {}
  void ChooseOperator(const std::string&, uint8_t&) override {}
  void MultibandPrepare() override {}
  void MultibandKeep() override { ++multibandKeeps; }
  void LogAndPrint() override {}
  void EdiFiles() override {}
  void StatisticInformation() override {}
  void QslCardServices() override {}
  void CallsAndWwls() override {}
  void FileManipulations() override {}
  void OpenCallDatabase(std::string&) override { ++callDatabaseOpens; }
  void PrepareBand(char band) override { preparedBands += band; }
  void FirstQsoDated(int32_t date) override { firstDates.push_back(date); }
  void SaveCopy() override { ++saveCopies; }
  void ChooseMode(uint8_t& modeRequest) override { modeRequest = chosenMode; }
  void DosShell(std::string& dataFileName) override { shellFiles.push_back(dataFileName); }
  void ExitMenu(uint8_t& entryExit) override { entryExit = exitValue; }
  std::string CompleteLocator(const std::string& word) override { return word; }

  const SetupBandView* attachedBand = nullptr;
  std::vector<uint8_t> entrySwitches;
  int multibandKeeps = 0;
  int callDatabaseOpens = 0;
  std::string preparedBands;
  std::vector<int32_t> firstDates;
  int saveCopies = 0;
  int systemMenus = 0;
  uint8_t chosenMode = 255;
  std::vector<std::string> shellFiles;
  uint8_t exitValue = 3;
};

/// A DXCC database of the entities the tests work.
inline core::DxccDatabase SmallDxccDatabase() {
  core::DxccDatabase db;
  // Entity names in ascending order, and the prefixes of each.
  const struct {
    const char* name;
    std::vector<const char*> prefixes;
  } entities[] = {
      {"9A", {"9A"}},
      {"DL", {"DA", "DB", "DC", "DD", "DF", "DG", "DH", "DJ", "DK", "DL", "DM"}},
      {"HA", {"HA", "HG"}},
      {"OE", {"OE"}},
      {"OK", {"OK", "OL"}},
      {"OM", {"OM"}},
      {"S5", {"S5"}},
      {"SP", {"SN", "SO", "SP", "SQ"}},
  };
  std::vector<std::pair<std::string, int16_t>> prefixes;
  for (const auto& e : entities) {
    db.EntityNames[++db.EntityCount] = e.name;
    for (const char* p : e.prefixes) prefixes.push_back({p, static_cast<int16_t>(db.EntityCount)});
  }
  std::sort(prefixes.begin(), prefixes.end());
  for (const auto& [text, entity] : prefixes) {
    ++db.PrefixCount;
    db.Prefixes[db.PrefixCount] = text;
    db.PrefixEntities[db.PrefixCount] = entity;
  }
  return db;
}

/// A fresh directory below the system's temporary directory, removed again
/// with the object.
class TempHome {
 public:
  explicit TempHome(const std::string& name) {
    // Random, not an address: test processes run side by side, and the same
    // allocator gives them the same addresses.
    path_ = std::filesystem::temp_directory_path() /
            ("mirvak_loop_" + name + "_" + std::to_string(std::random_device{}()) + "_" +
             std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

/// The lines of a text file without their CR LF ends; empty when it is missing.
inline std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

/// The lines of the QSO section of a data file.
inline std::vector<std::string> QsoLines(const std::string& path) {
  std::vector<std::string> lines = FileLines(path);
  std::vector<std::string> qsos;
  bool inQsos = false;
  for (const std::string& line : lines) {
    if (inQsos && !line.empty()) qsos.push_back(line);
    if (line == "[QSORecords]") inQsos = true;
  }
  return qsos;
}

/// Everything an entry loop needs, on fakes: a 144 MHz contest with reports,
/// serial numbers and locators, the clock at 4 May 2024 14:12 UTC.
struct EntryWorld {
  explicit EntryWorld(const std::string& name) : home(name) {
    scr.discardTypeAhead = false;
    keyboard.SetClock(&clock);
    clock.now = {2024, 5, 4, 14, 12, 0, 0};
    run.HomeDirectory = home.Path();
    run.setupComponent = &setup;
    run.dxcc = SmallDxccDatabase();
    run.printer = &printer;
    run.voiceDriver = &voice;
    session.log.Band = 'C';
    run.OwnRawCall = "OK1KHL";
    core::TestDefaults& d = session.defaults;
    d.OwnCall = "OK1KHL";
    d.OwnWWL = "JO70FD";
    d.RSTUsed = 1;
    d.QSOUsed = 1;
    d.WWLUsed = 1;
    d.QSOCalcMethod = 1;
    session.log.Operators[0] = "OK1KHL";
  }

  /// The data file of the contest that started on the clock's date.
  std::string DataFile() const { return home.Path() + "/MV_C_144/MV240504/MV240504.DAT"; }

  /// Types text, then Enter.
  void Line(const std::string& text) {
    keyboard.Type(text);
    keyboard.Enter();
  }
  /// F10: the recording set-up's exit menu leaves the band.
  void Leave() { keyboard.PressScan(platform::scan::kF10); }

  TempHome home;
  IdleKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen scr{keyboard, speaker, clock};
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  platform::fake::FakePrinter printer;
  platform::fake::FakeVoiceDriver voice;
  RecordingSetup setup;
  RunContext run{scr, environment, disk};
  /// The band being logged, as a contest start would hand it to the loop.
  BandSession session{run};
};

}  // namespace logger::testing
