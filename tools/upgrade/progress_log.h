#pragma once
#include <ostream>
#include <string_view>

namespace upgrade {

/// The name of the log file, made in the directory that is current when the
/// program starts.
inline constexpr std::string_view kLogFileName = "UPGRADE.LOG";

/// What the program tells: each text goes to the screen and to the log file.
/// Lines end in "\n" on the screen and in CR LF in the log; the two can end a
/// line at different moments.
class ProgressLog {
 public:
  ProgressLog(std::ostream& screen, std::ostream& log) : screen_(screen), log_(log) {}

  /// The text on both, the line left open.
  void Write(std::string_view text);
  /// The text on both, then the line ended on both.
  void WriteLine(std::string_view text = {});
  /// Ends the line in the log only.
  void EndLogLine();
  /// Ends the line on both.
  void EndLine();
  /// A whole line on the screen only.
  void ScreenLine(std::string_view text);
  /// False once a write to the log file failed.
  bool LogOk() const;

 private:
  std::ostream& screen_;
  std::ostream& log_;
};

}  // namespace upgrade
