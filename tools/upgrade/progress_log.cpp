#include "tools/upgrade/progress_log.h"

namespace upgrade {

void ProgressLog::Write(std::string_view text) {
  screen_ << text;
  log_ << text;
}

void ProgressLog::WriteLine(std::string_view text) {
  Write(text);
  EndLine();
}

void ProgressLog::EndLogLine() { log_ << "\r\n"; }

void ProgressLog::EndLine() {
  screen_ << '\n';
  EndLogLine();
  // What was done so far stays readable when the run is cut short.
  screen_.flush();
  log_.flush();
}

void ProgressLog::ScreenLine(std::string_view text) {
  screen_ << text << '\n';
  screen_.flush();
}

bool ProgressLog::LogOk() const { return !log_.fail(); }

}  // namespace upgrade
