#pragma once
#include <memory>
#include <string>

#include "core/model/band_log.h"
#include "core/model/test_defaults.h"
#include "logger/start/setup_views.h"

namespace setup {

/// A contest log the operator chose for a post-contest function, loaded and
/// re-checked (duplicates and multipliers marked as the entry loop has them).
struct PostContestLog {
  core::BandLog log;
  core::TestDefaults defaults;
  std::string fileName;
};

/// The file selection over the set-up bands; nullptr, with DialogCancelled
/// set, when the operator leaves it or the file does not load.
std::unique_ptr<PostContestLog> ChoosePostContestLog(const logger::SetupRunView& run);

/// Loads and re-checks one data file; nullptr when it is not one.
std::unique_ptr<PostContestLog> LoadPostContestLog(const logger::SetupRunView& run, char band,
                                                   const std::string& fileName);

}  // namespace setup
