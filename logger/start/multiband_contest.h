#pragma once
#include <array>
#include <memory>

#include "core/model/band_log.h"
#include "core/model/test_defaults.h"
#include "logger/entry/band_session.h"
#include "logger/start/run_context.h"
#include "logger/start/setup_component.h"

namespace logger {

/// What a multiband contest remembers of a band whose test defaults were
/// entered in it, for a return to the band before its first QSO is saved
/// (after that the band's data file holds them).
struct MultibandBandMemory {
  bool Kept = false;  ///< the test defaults were entered in this contest
  core::TestDefaults Defaults;
  core::CommentText Comment;
};

/// The multiband memory of one contest, per band "A".."P". It lives only
/// while that contest runs.
using MultibandMemory = std::array<MultibandBandMemory, 16>;

/// Main menu item 3: the stamps chosen in the multiband window, then one QSO
/// entry loop per band, starting on the band chosen in the band menu. A loop
/// that ends with EntryExit 1 drops its band's session and goes on with the
/// band in entry.NextBand, built again from disk by its stamp, else from the
/// memory, else anew (test defaults and comment). Ends with EntryExit 3, when
/// a loop ends at the log's limits, or as soon as a step sets
/// DialogCancelled; gives back the last band's session (nullptr when none
/// was built) for the caller to drop.
std::unique_ptr<BandSession> MultibandContest(RunContext& run, SetupComponent& setup);

}  // namespace logger
