#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace upgrade {

/// The name of the log file, made in the directory that is current when the
/// program starts.
inline constexpr std::string_view kLogFileName = "UPGRADE.LOG";

/// What the program tells: each text goes to the screen and to the log file.
/// Lines end in "\n" on the screen and in CR LF in the log; the two can end a
/// line at different moments. Each finished log line is appended to the file
/// at once, so what was done stays readable when the run is cut short.
class ProgressLog {
 public:
  ProgressLog(std::ostream& screen, platform::Disk& disk, std::string logPath)
      : screen_(screen), disk_(disk), logPath_(std::move(logPath)) {}

  /// Makes the log file empty, replacing an earlier one. Anything at its name
  /// that is not a regular file (a symbolic link, a FIFO) is refused, never
  /// written through. False when the file cannot be made; LogError says why.
  bool Create();
  /// The text on both, the line left open.
  void Write(std::string_view text);
  /// The text on both, then the line ended on both.
  void WriteLine(std::string_view text = {});
  /// Ends the line in the log only.
  void EndLogLine();
  /// A whole line in the log only.
  void LogLine(std::string_view text);
  /// Ends the line on both.
  void EndLine();
  /// A whole line on the screen only.
  void ScreenLine(std::string_view text);
  /// False once a write to the log file failed.
  bool LogOk() const { return error_.empty(); }
  /// Why the log file could not be made or written.
  const std::string& LogError() const { return error_; }

 private:
  std::ostream& screen_;
  platform::Disk& disk_;
  const std::string logPath_;
  std::string pending_;  // the log text of the line not yet ended
  std::string error_;
};

}  // namespace upgrade
