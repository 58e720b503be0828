#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/files/band_settings.h"
#include "core/geography/dxcc_database.h"
#include "core/geography/geo_position.h"
#include "core/model/qso_record.h"
#include "core/nxb/nxb_database.h"
#include "logger/start/setup_values.h"
#include "platform/disk.h"
#include "platform/environment.h"
#include "platform/printer_device.h"
#include "screen/screen.h"

namespace logger {

/// What the set-up component works on for the whole run: the devices, the
/// home directory, the set-up values and the DXCC table it fills at start-up,
/// and the flag its steps set when the user leaves them.
struct SetupRunView {
  screen::Screen& screen;
  platform::Environment& environment;
  platform::Disk& disk;
  const std::string& HomeDirectory;
  SetupValues& setup;
  core::DxccDatabase& dxcc;
  bool& DialogCancelled;
  /// The printers; nullptr when the program has none.
  platform::PrinterDevice*& printer;
  /// Opens the printers and the keyer port again after their set-up
  /// changed; empty when the run cannot (its devices are not its own).
  const std::function<void()>& reopenDevices;
};

/// What the set-up component reaches of the band being logged: the band, the
/// operator list it chooses from and adds to, the logged QSOs (whose last
/// operator it offers first), the own position and locator (locator
/// completion), the band's display settings it loads, the call database it
/// opens, and the data file it copies.
struct SetupBandView {
  const char& Band;
  std::array<core::OperatorText, core::kOperatorCount>& Operators;
  const std::vector<core::QsoRecord>& Qsos;
  const uint16_t& QsoCount;
  const core::GeoPosition& OwnPosition;
  const core::WwlText& OwnWWL;
  core::BandSettings& bandSettings;
  core::NxbDatabase& callDatabase;
  const std::string& DataFileName;
};

}  // namespace logger
