/*
 * Sends progress text to the screen and to a log file. Screen text is streamed at once, while the
 * log text of the current line collects in pending_ and is appended to the file, with CR LF, only
 * when a log line is ended. Once error_ is set, later log lines are dropped but the screen keeps
 * going.
 */
#include "tools/upgrade/progress_log.h"

namespace upgrade {

bool ProgressLog::Create() {
  // With noFollow a symbolic link is reported as itself, so only a missing name or a real file
  // gets past the check below.
  const platform::EntryKind kind = disk_.KindOf(logPath_, /*noFollow=*/true);
  if (kind != platform::EntryKind::kMissing && kind != platform::EntryKind::kFile) {
    error_ = "not a regular file";
    return false;
  }
  const platform::WriteResult made = disk_.WriteWhole(logPath_, "");
  if (!made.ok) error_ = made.error.empty() ? "cannot write" : made.error;
  return made.ok;
}

void ProgressLog::Write(std::string_view text) {
  screen_ << text;
  pending_ += text;
}

void ProgressLog::WriteLine(std::string_view text) {
  Write(text);
  EndLine();
}

void ProgressLog::EndLogLine() {
  pending_ += "\r\n";
  if (LogOk()) {
    const platform::WriteResult appended = disk_.Append(logPath_, pending_);
    if (!appended.ok) error_ = appended.error.empty() ? "cannot write" : appended.error;
  }
  // Cleared even when the append failed or logging had already stopped, so the next line starts
  // empty.
  pending_.clear();
}

void ProgressLog::LogLine(std::string_view text) {
  pending_ += text;
  EndLogLine();
}

void ProgressLog::EndLine() {
  screen_ << '\n';
  EndLogLine();
  screen_.flush();
}

void ProgressLog::ScreenLine(std::string_view text) {
  screen_ << text << '\n';
  screen_.flush();
}

}  // namespace upgrade
