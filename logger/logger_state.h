#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/dxcc_database.h"
#include "logger/setup_values.h"
#include "platform/disk.h"
#include "platform/environment.h"
#include "screen/screen.h"

namespace logger {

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
};

}  // namespace logger
