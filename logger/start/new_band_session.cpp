#include "logger/start/new_band_session.h"

#include "core/files/test_defaults_file.h"
#include "core/geography/locator.h"
#include "logger/defaults/test_defaults_editor.h"

namespace logger {
namespace {

constexpr int kOwnCallField = 1;
constexpr int kOwnWwlField = 2;

/// The field the editor opens on: the first value the load refused, else the
/// editor's own choice (0).
int FirstRefusedField(const core::TestDefaultsLoad& load) {
  int field = 0;
  for (const core::RefusedDefault& refused : load.refused) {
    const int f = refused.key == "OwnCall" ? kOwnCallField : kOwnWwlField;
    if (field == 0 || f < field) field = f;
  }
  return field;
}

}  // namespace

std::unique_ptr<BandSession> NewBandSession(RunContext& run, char band) {
  auto session = std::make_unique<BandSession>(run);
  core::ClearBandLog(session->log);
  session->log.Band = band;
  const char defaultsBand = run.setup.TestDefaultsPerBand ? band : ' ';
  core::TestDefaults& defaults = session->defaults;
  const core::TestDefaultsLoad load =
      core::LoadTestDefaults(run.screen, run.disk, run.HomeDirectory, defaultsBand, defaults);
  // Without a file the own call is the internal setting's placeholder: a new
  // station is asked for its own.
  const bool noOwnCall = defaults.OwnCall.empty() || !load.read;
  if (run.setup.EditTestDefaultsAtStart || noOwnCall || !load.refused.empty()) {
    const TestDefaultsEdit edit =
        EditTestDefaults(run.screen, DefaultsFilesOf(run), defaultsBand, defaults,
                         {.firstField = FirstRefusedField(load)});
    // The rules as the data file will give them back when the log is loaded
    // again, so that the scores of this session and of a reload agree.
    core::NormaliseTestDefaults(defaults);
    // A station that had no own call yet keeps the one it gave, so that the
    // next start does not ask again. A file with a call of its own is only
    // written where the operator confirms it.
    if (noOwnCall && edit.closedWithEnter && !defaults.OwnCall.empty()) {
      bool refused = false;
      core::SaveTestDefaults(run.screen, run.disk, run.HomeDirectory, defaultsBand, defaults,
                             run.setup.SetupBands, run.setup.TestDefaultsPerBand, refused);
    }
  }
  session->log.OwnPosition = core::WwlToPosition(defaults.OwnWWL);
  return session;
}

}  // namespace logger
