/*
 * Rebuilds a band's session from a saved data file. The log is cleared and loaded, then
 * re-checked, then the worked-before call order is built and the ODX is recorded. The band-only
 * overload works out the file path from the band's stamp.
 */
#include "logger/start/load_band_session.h"

#include "core/files/data_file_reader.h"
#include "core/model/band_table.h"
#include "core/model/recheck.h"
#include "logger/interpret/worked_before.h"
#include "screen/message_box.h"

namespace logger {

std::unique_ptr<BandSession> LoadBandSession(RunContext& run, char band,
                                             const std::string& dataFile) {
  auto session = std::make_unique<BandSession>(run);
  core::BandLog& log = session->log;
  core::ClearBandLog(log);
  log.Band = band;
  core::ContestFiles files = ContestFilesOf(*session);
  core::LoadBandLog(files, dataFile, true, false);
  // A failed load is reported only through DialogCancelled, and the session built so far is
  // dropped.
  if (run.DialogCancelled) return nullptr;
  // Saved to the same file: the log's own.
  session->entry.DataFileName = dataFile;
  session->entry.DataFileOwned = true;

  screen::StatusBox(run.screen, "Sorting and checking data");
  run.screen.Refresh();
  core::RecheckBandLog(log, session->defaults, run.dxcc, log.QsoCount);
  // The re-check sorts only for its counts; the worked-before searches need
  // their own order of the loaded QSOs.
  BuildCallOrder(*session, log.QsoCount);
  const core::LongestQsoResult odx = core::LongestQso(log, session->defaults);
  session->OdxKm = static_cast<uint16_t>(odx.km);
  session->OdxQso = static_cast<uint16_t>(odx.slot);
  return session;
}

std::unique_ptr<BandSession> LoadBandSession(RunContext& run, char band) {
  // A letter outside the band table cancels without reading BandStamps.
  if (!core::IsBandLetter(band)) {
    run.DialogCancelled = true;
    return nullptr;
  }
  // band - 'A' indexes BandStamps, so 'C' is 2. A stamp "240504" gives <band
  // directory>/MV240504/MV240504.DAT.
  const std::string& stamp = run.BandStamps[static_cast<size_t>(band - 'A')];
  const std::string contest = core::BandDirectory(run.HomeDirectory, band) + "/MV" + stamp;
  return LoadBandSession(run, band, contest + "/MV" + stamp + ".DAT");
}

}  // namespace logger
