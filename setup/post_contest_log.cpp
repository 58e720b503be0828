/*
 * Loads a contest data file for a post-contest function. A cleared band log is filled from the
 * file, then re-checked and totalled. The load is given up when it cancels the dialog.
 */
#include "setup/post_contest_log.h"

#include "core/files/data_file_reader.h"
#include "core/model/recheck.h"
#include "core/model/scoring.h"
#include "logger/start/select_contest_file.h"

namespace setup {

std::unique_ptr<PostContestLog> LoadPostContestLog(const logger::SetupRunView& run, char band,
                                                   const std::string& fileName) {
  auto chosen = std::make_unique<PostContestLog>();
  core::ClearBandLog(chosen->log);
  chosen->log.Band = band;
  chosen->fileName = fileName;
  core::ContestFiles files{run.screen,       run.disk, run.HomeDirectory,  chosen->log,
                           chosen->defaults, run.dxcc, run.DialogCancelled};
  core::LoadBandLog(files, fileName, true, false);
  if (run.DialogCancelled) return nullptr;
  // Duplicates and multipliers are marked over all loaded QSOs before the score is totalled.
  core::RecheckBandLog(chosen->log, chosen->defaults, run.dxcc, chosen->log.QsoCount);
  core::CalcTotal(chosen->log, chosen->defaults, chosen->log.QsoCount);
  return chosen;
}

std::unique_ptr<PostContestLog> ChoosePostContestLog(const logger::SetupRunView& run) {
  const std::string& bands = run.setup.SetupBands;
  char startBand = run.setup.StartBand;
  // A start band outside the set-up bands falls back to the first of them; when there are no
  // set-up bands, it is kept.
  if (!bands.empty() && bands.find(startBand) == std::string::npos) startBand = bands[0];
  std::string path = "*.DAT";
  char band = ' ';
  // Cleared first, so that an earlier cancel does not count as one here.
  run.DialogCancelled = false;
  logger::SelectContestFile(run.screen, run.disk, run.HomeDirectory, startBand, bands, band, path,
                            run.DialogCancelled);
  if (run.DialogCancelled) return nullptr;
  return LoadPostContestLog(run, band, path);
}

}  // namespace setup
