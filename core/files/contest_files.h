#pragma once
#include <string>

#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"
#include "platform/disk.h"
#include "screen/screen.h"

namespace core {

/// What loading and saving a band's data file works on: the program's one
/// band log and test defaults, and the devices around them. Callers build it
/// from their own state, e.g.
///   core::ContestFiles files{st.screen, st.disk, st.HomeDirectory, st.log,
///                            st.defaults, st.dxcc, st.DialogCancelled};
struct ContestFiles {
  screen::Screen& screen;
  platform::Disk& disk;
  const std::string& homeDirectory;
  BandLog& log;
  TestDefaults& defaults;
  const DxccDatabase& dxcc;
  /// Cleared at the start of a step, set when the step failed or was refused.
  bool& dialogCancelled;
};

}  // namespace core
