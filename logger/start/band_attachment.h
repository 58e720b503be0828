#pragma once
#include "logger/entry/band_session.h"
#include "logger/start/setup_component.h"

namespace logger {

/// Hands the set-up component the view of a band session for as long as the
/// attachment lives, and takes it back after: whoever holds the session (a
/// contest start, a multiband chain) attaches it while the band is logged.
class BandAttachment {
 public:
  BandAttachment(SetupComponent& setup, BandSession& session)
      : setup_(setup), view_(SetupBandViewOf(session)) {
    setup_.AttachBand(&view_);
  }
  ~BandAttachment() { setup_.AttachBand(nullptr); }
  BandAttachment(const BandAttachment&) = delete;
  BandAttachment& operator=(const BandAttachment&) = delete;

 private:
  SetupComponent& setup_;
  SetupBandView view_;
};

}  // namespace logger
