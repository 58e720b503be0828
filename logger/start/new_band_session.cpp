#include "logger/start/new_band_session.h"

#include "core/files/test_defaults_file.h"

namespace logger {

std::unique_ptr<BandSession> NewBandSession(RunContext& run, char band) {
  auto session = std::make_unique<BandSession>(run);
  core::ClearBandLog(session->log);
  session->log.Band = band;
  core::LoadTestDefaults(run.screen, run.disk, run.HomeDirectory,
                         run.setup.TestDefaultsPerBand ? band : ' ', session->defaults);
  return session;
}

}  // namespace logger
