#include "logger/start/contest_start.h"

#include <string>

#include "core/files/data_file_keep.h"
#include "core/model/band_table.h"
#include "core/model/calendar.h"
#include "logger/entry/log_saving.h"
#include "logger/start/band_attachment.h"
#include "logger/start/band_menu.h"
#include "logger/start/enter_log.h"
#include "logger/start/load_band_session.h"
#include "logger/start/new_band_session.h"
#include "logger/start/select_contest_file.h"
#include "screen/menu.h"
#include "screen/message_box.h"

namespace logger {
namespace {

constexpr uint16_t kStoredLogHelp = 26;

/// Builds the session of band from the data file at path (loaded and checked
/// again) and continues it in the QSO entry loop, saving to the same file.
std::unique_ptr<BandSession> ContinueLog(RunContext& run, SetupComponent& setup, char band,
                                         const std::string& path) {
  std::unique_ptr<BandSession> session = LoadBandSession(run, band, path);
  if (!session) return nullptr;
  BandAttachment attached(setup, *session);

  setup.BeforeEntry();
  if (run.DialogCancelled) return session;

  EnterLog(*session, setup);
  return session;
}

/// What a new log of band would replace: the data file of today's date.
/// When it holds QSOs the operator continues it (continued then holds the
/// session that ran), keeps it aside and starts anew, or cancels. Gives true
/// when the new log may start.
bool NewLogMayStart(RunContext& run, SetupComponent& setup, char band,
                    std::unique_ptr<BandSession>& continued) {
  const int32_t today = core::CurrentUtcDate(run.screen.clock, run.setup.UtcOffsetMinutes);
  const std::string path = core::ContestFileName(run.HomeDirectory, band, today, "DAT");
  if (!core::DataFileHoldsQsos(run.disk, path)) return true;
  screen::Screen& s = run.screen;
  screen::MenuItems items;
  items[0] = "123";
  items[1] = "Continue that log";
  items[2] = "Keep it and start a new log";
  items[3] = "Cancel";
  const char answer = screen::NumberedMenu(s, items,
                                           {.title = "Stored log",
                                            .header = "This band has a log of today",
                                            .footer = "ESC to " + s.texts.EscMenuWord,
                                            .help = kStoredLogHelp});
  if (answer == '1') {
    continued = ContinueLog(run, setup, band, path);
    return false;
  }
  if (answer == '2') {
    const std::string kept = core::KeepDataFileAside(run.disk, path);
    if (!kept.empty()) {
      ShowKeptAside(s, kept);
      return true;
    }
    screen::MessageBox(s, true, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                       "The stored log cannot be", "renamed: no new log started", kStoredLogHelp);
  }
  run.DialogCancelled = true;
  return false;
}

}  // namespace

std::unique_ptr<BandSession> StartFromScratch(RunContext& run, SetupComponent& setup) {
  run.DialogCancelled = false;
  run.MultibandMode = false;
  run.screen.transmitting = false;

  // With one set-up band the band menu answers at once.
  char band = ' ';
  BandMenu(run.screen, run.setup.SetupBands, band, run.DialogCancelled);
  if (run.DialogCancelled) return nullptr;
  std::unique_ptr<BandSession> continued;
  if (!NewLogMayStart(run, setup, band, continued)) return continued;

  // The test defaults, edited where the start asks for it.
  std::unique_ptr<BandSession> session = NewBandSession(run, band);
  BandAttachment attached(setup, *session);

  setup.BeforeEntry();
  if (run.DialogCancelled) return session;

  std::string comment;
  setup.AskComment(comment);
  session->log.Comment = comment;
  if (run.DialogCancelled) return session;

  EnterLog(*session, setup);
  return session;
}

std::unique_ptr<BandSession> ContinueOnOldData(RunContext& run, SetupComponent& setup) {
  run.MultibandMode = false;
  run.screen.transmitting = false;

  // The selection opens on the start band when the station works that band,
  // else on the first of its bands.
  const std::string& bands = run.setup.SetupBands;
  char startBand = run.setup.StartBand;
  if (!bands.empty() && bands.find(startBand) == std::string::npos) startBand = bands[0];
  std::string path = "*.DAT";
  char band = ' ';
  SelectContestFile(run.screen, run.disk, run.HomeDirectory, startBand, bands, band, path,
                    run.DialogCancelled);
  if (run.DialogCancelled) return nullptr;

  return ContinueLog(run, setup, band, path);
}

}  // namespace logger
