#pragma once
// The test-defaults editor: the form in which the operator sets the rules of
// a contest, for all bands, for one band, or to score a finished log anew.
#include <functional>
#include <string>

#include "core/model/test_defaults.h"
#include "logger/start/run_context.h"
#include "logger/start/setup_views.h"
#include "platform/disk.h"
#include "screen/screen.h"

namespace logger {

/// Where the editor looks for exchange lists and saves confirmed changes, and
/// the flag that a refused save sets.
struct DefaultsFiles {
  platform::Disk& disk;
  const std::string& homeDirectory;
  const std::string& setupBands;
  bool testDefaultsPerBand;
  bool& dialogCancelled;
};

inline DefaultsFiles DefaultsFilesOf(RunContext& run) {
  return {run.disk, run.HomeDirectory, run.setup.SetupBands, run.setup.TestDefaultsPerBand,
          run.DialogCancelled};
}
inline DefaultsFiles DefaultsFilesOf(const SetupRunView& run) {
  return {run.disk, run.HomeDirectory, run.setup.SetupBands, run.setup.TestDefaultsPerBand,
          run.DialogCancelled};
}

/// How the editor runs.
struct TestDefaultsEditorOptions {
  /// Closing with Enter after a change asks whether to save the test
  /// defaults file of the band.
  bool confirm = false;
  /// The field that has the focus first (1..20, or 22 for the OK mark);
  /// 0: the OK mark, or the own callsign when there is none.
  int firstField = 0;
  /// F1 on the OK mark; without one, the help of the form.
  std::function<void()> okMarkHelp;
};

/// How the form was closed.
struct TestDefaultsEdit {
  bool closedWithEnter = false;  ///< false: with Esc
  /// Some field holds another value than before the form.
  bool changed = false;
  bool saved = false;  ///< the test defaults file was written
};

/// The title of the form: band " " the general defaults, "R" the recalculation
/// of a log, a band letter that band's defaults.
std::string TestDefaultsEditorTitle(char band);

/// Runs the form on defaults, changing them in place; the screen is put back
/// afterwards. MinQSOPoints, which has no field, is 1 after it. In confirming
/// mode (never for "R") a change closed with Enter is normalised and the
/// question "Default changed" follows: Yes saves the band's file (" " the
/// general one) after the disk-space check, and a refused save sets
/// dialogCancelled; No gives every field back its value from before the form;
/// Esc keeps the new values unsaved. Esc on the form itself asks nothing.
/// The own position and the scores are the caller's to work out again.
TestDefaultsEdit EditTestDefaults(screen::Screen& s, const DefaultsFiles& files, char band,
                                  core::TestDefaults& defaults,
                                  const TestDefaultsEditorOptions& options = {});

}  // namespace logger
