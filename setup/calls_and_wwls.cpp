// "Calls and WWLs" of the post-contest menu: the stations of a contest log go
// into the call database.
#include "core/nxb/log_calls.h"
#include "screen/files.h"
#include "screen/message_box.h"
#include "setup/home_path.h"
#include "setup/mirvak_setup.h"
#include "setup/post_contest_log.h"

namespace setup {

void MirvakSetup::CallsAndWwls() {
  std::unique_ptr<PostContestLog> chosen = ChoosePostContestLog(run_);
  if (!chosen) return;
  CallsAndWwlsOf(*chosen);
}

void MirvakSetup::CallsAndWwlsOf(const PostContestLog& chosen) {
  screen::Screen& scr = run_.screen;
  const std::string path = HomePath(run_, run_.setup.CallDatabaseFile);
  core::NxbDatabase db;
  // A database that is not there yet is made from the log alone; one that is
  // there but cannot be read is never replaced.
  if (run_.disk.KindOf(path) == platform::EntryKind::kMissing) {
    db.Assign("");
  } else if (!db.Open(path)) {
    screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Calls and WWLs",
                       "Call database not readable", path.substr(0, 30), 0);
    return;
  }
  const auto first = chosen.log.Qsos.begin();
  const core::LogCallsUpdate u =
      core::AddLogCalls(db, std::vector<core::QsoRecord>(first, first + chosen.log.QsoCount + 1));
  db.Close();
  if (u.Added + u.Updated > 0) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) run_.disk.MakeDirectories(path.substr(0, slash));
    const platform::WriteResult written = run_.disk.WriteWhole(path, u.Database);
    if (!written.ok) {
      screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Calls and WWLs",
                         "Call database not written", written.error.substr(0, 30), 0);
      return;
    }
  }
  screen::MessageBox(scr, true, screen::kNoticeScheme, " ", "Calls and WWLs",
                     "Calls added:   " + std::to_string(u.Added),
                     "Calls updated: " + std::to_string(u.Updated), 0);
}

}  // namespace setup
