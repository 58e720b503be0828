#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/geography/dxcc_database.h"
#include "logger/keyer/load_voice_driver.h"
#include "logger/start/setup_component.h"
#include "logger/start/setup_values.h"
#include "platform/disk.h"
#include "platform/environment.h"
#include "platform/keyer_link.h"
#include "platform/port_lines.h"
#include "platform/printer_device.h"
#include "platform/rotator_link.h"
#include "platform/voice_driver.h"
#include "screen/screen.h"

namespace logger {

/// What the logger keeps for the whole run, across every contest and band:
/// the devices, the set-up values, the DXCC database, the printers and the
/// multiband stamps. main creates one and passes it by reference; each band
/// being logged gets a BandSession of its own on top of it. Tests make a
/// fresh one per case.
struct RunContext {
  RunContext(screen::Screen& scr, platform::Environment& env, platform::Disk& dsk)
      : screen(scr), environment(env), disk(dsk) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  /// The page, keyboard, speaker and clock, with the colours, texts and help.
  screen::Screen& screen;
  platform::Environment& environment;
  platform::Disk& disk;

  SetupValues setup;
  core::DxccDatabase dxcc;
  uint16_t DxccEntryCount = 0;  ///< 0: no DXCC table, the main menu is skipped
  std::string HomeDirectory;

  /// Set by a dialog or step left with ESC, or by a refused write; cleared by
  /// the caller before the step and tested after it.
  bool DialogCancelled = false;
  bool MultibandMode = false;
  /// The home callsign part of the own call, worked out when a contest starts.
  std::string OwnRawCall;
  /// The date stamp of each band's contest in a multiband contest ("A".."P");
  /// empty: a new log.
  std::array<std::string, 16> BandStamps{};

  /// The set-up component, while it is loaded.
  SetupComponent* setupComponent = nullptr;
  /// The printers LPT1, LPT2, ...; nullptr when the program has none set up
  /// (printing each QSO then only beeps).
  platform::PrinterDevice* printer = nullptr;
  /// The link to an external keyer program (KeyerKind 3); nullptr: none.
  platform::KeyerLink* keyerLink = nullptr;
  /// A failure of the keyer link has been shown; cleared when a payload gets through.
  bool KeyerLinkProblemShown = false;
  /// The link to the rotator daemon; nullptr when the program has none.
  platform::RotatorLink* rotator = nullptr;
  /// The port that keys the transmitter (KeyerPort 1, 2 or 4); nullptr when
  /// none is set up or its device could not be opened.
  platform::PortLines* keyerPort = nullptr;
  /// The keyer port's PTT and key as last switched.
  bool keyerPtt = false;
  bool keyerKeyDown = false;
  /// Opens the printers and the keyer port again as the set-up now names
  /// them; empty where the run does not own its devices (tests).
  std::function<void()> reopenDevices{};
  /// Plays the voice messages of Ctrl+F1..Ctrl+F4; nullptr: no sound.
  platform::VoiceDriver* voiceDriver = nullptr;
  /// The voice drivers loaded so far; empty at the start.
  VoiceDriverSlots voiceDriverSlots;
};

/// What the set-up component may reach of the run.
inline SetupRunView SetupRunViewOf(RunContext& run) {
  return {run.screen, run.environment,     run.disk,    run.HomeDirectory, run.setup,
          run.dxcc,   run.DialogCancelled, run.printer, run.reopenDevices};
}

}  // namespace logger
