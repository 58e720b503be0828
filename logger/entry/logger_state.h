#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/band_settings.h"
#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"
#include "core/nxb/nxb_database.h"
#include "logger/entry/entry_state.h"
#include "logger/start/setup_component.h"
#include "logger/start/setup_values.h"
#include "platform/disk.h"
#include "platform/environment.h"
#include "platform/printer_device.h"
#include "screen/screen.h"

namespace logger {

struct MainScreenState;

/// Everything the logger keeps for the whole run. main creates one and passes
/// it by reference; tests make a fresh one per case.
struct LoggerState {
  LoggerState(screen::Screen& scr, platform::Environment& env, platform::Disk& dsk)
      : screen(scr), environment(env), disk(dsk) {}

  screen::Screen& screen;
  platform::Environment& environment;
  platform::Disk& disk;

  SetupValues setup;
  core::DxccDatabase dxcc;

  bool DialogCancelled = false;
  bool MultibandMode = false;
  uint8_t EntryExit = 0;
  std::string OwnRawCall;
  std::string HomeDirectory;
  std::array<std::string, 16> BandStamps{};
  uint16_t DxccEntryCount = 0;
  /// The set-up component, while it is loaded.
  SetupComponent* setupComponent = nullptr;

  // The contest being logged: one band log and its test defaults.
  core::BandLog log;
  core::TestDefaults defaults;
  core::BandSettings bandSettings;  ///< of the band being worked
  EntryState entry;
  core::NxbDatabase callDatabase;  ///< open while a band is logged with the database in use
  /// QSO numbers 1..QsoCount-1 in raw-callsign order (worked-before searches).
  std::vector<uint16_t> CallOrder;
  uint8_t KeyerSpeed = 100;  ///< 20..200 in steps of 5
  uint16_t OdxKm = 0;
  uint16_t OdxQso = 0;

  /// The printers LPT1, LPT2, ...; nullptr when the program has none set up
  /// (printing each QSO then only beeps).
  platform::PrinterDevice* printer = nullptr;
  /// The entry screen's key legend and clock, while an entry loop runs (the
  /// loop owns them); nullptr outside it.
  MainScreenState* mainScreen = nullptr;
};

}  // namespace logger
