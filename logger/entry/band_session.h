#pragma once
#include <cstdint>
#include <vector>

#include "core/files/band_settings.h"
#include "core/files/contest_files.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"
#include "core/nxb/nxb_database.h"
#include "logger/entry/entry_state.h"
#include "logger/start/run_context.h"

namespace logger {

struct MainScreenState;

/// One band being logged: its log and test defaults, its display settings,
/// the entry state, the worked-before order, the call database and the ODX.
/// A contest start builds it (empty, or from the band's data file), the entry
/// loop works on it, and changing band drops it and builds the next one.
/// It draws on the run's screen and reads the run's set-up values through run.
struct BandSession {
  explicit BandSession(RunContext& context) : run(context) {}
  BandSession(const BandSession&) = delete;
  BandSession& operator=(const BandSession&) = delete;

  RunContext& run;

  core::BandLog log;
  core::TestDefaults defaults;
  core::BandSettings bandSettings;
  EntryState entry;
  /// Open while the band is logged with the call database in use.
  core::NxbDatabase callDatabase;
  /// QSO numbers 1..QsoCount-1 in raw-callsign order (worked-before searches).
  std::vector<uint16_t> CallOrder;
  uint8_t KeyerSpeed = 100;  ///< 20..200 in steps of 5
  /// Tab switches PTT (set up so, and not taken away while a message is keyed).
  bool TabPttInstalled = false;
  uint16_t OdxKm = 0;
  uint16_t OdxQso = 0;
  /// Set by the entry loop and its key handlers to end the loop: 0 go on,
  /// 1 change band, 3 leave the contest.
  uint8_t EntryExit = 0;

  /// The entry screen's key legend and clock, while the entry loop runs (the
  /// loop owns them); nullptr outside it.
  MainScreenState* mainScreen = nullptr;
};

/// The session's log and test defaults with the run's screen, disk, home and
/// DXCC table, as the contest-file readers and writers take them.
inline core::ContestFiles ContestFilesOf(BandSession& session) {
  RunContext& run = session.run;
  return {run.screen,       run.disk, run.HomeDirectory,  session.log,
          session.defaults, run.dxcc, run.DialogCancelled};
}

/// What the set-up component may reach of a band session.
inline SetupBandView SetupBandViewOf(BandSession& session) {
  return {session.log.Band,     session.log.Operators,   session.log.Qsos,
          session.log.QsoCount, session.log.OwnPosition, session.defaults.OwnWWL,
          session.bandSettings, session.callDatabase,    session.entry.DataFileName};
}

}  // namespace logger
