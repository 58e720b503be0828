// Reading a band's data file: the header of contest parameters, the operator
// list and the QSO lines.
#include "core/files/data_file_reader.h"

#include <algorithm>
#include <cmath>

#include "core/files/text_lines.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/exchange_kind.h"
#include "core/model/rst.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/key_value.h"
#include "text/text_helpers.h"

namespace core {
namespace {

// TextLines cuts every line to this many characters, so fields beyond character 127 of a QSO line
// are lost.
constexpr size_t kLineLength = 127;
// A QSO line has 20 fields, so a whole line holds 19 separators; IsCutShortLine counts against
// this.
constexpr long kQsoLineSeparators = 19;
// The help of file and disk errors.
constexpr uint16_t kFileErrorHelp = 9;
// The section headers are matched exactly: "[mirvak data]" or a leading space makes the bytes no
// data file.
constexpr std::string_view kDataHeader = "[Mirvak Data]";
constexpr std::string_view kOperatorsHeader = "[Operators]";
constexpr std::string_view kQsoHeader = "[QSORecords]";

// Cuts a line into its ";" fields one after another.
class FieldCutter {
 public:
  explicit FieldCutter(std::string_view rest) : rest_(rest) {}
  // Gives the text up to the next ";" and moves past it. Once the last field is given, rest_ is
  // empty, so every further call gives an empty field: "a;b" gives "a", "b", "", "".
  std::string_view Next() {
    const size_t semicolon = rest_.find(';');
    const std::string_view field = rest_.substr(0, semicolon);
    rest_ = semicolon == std::string_view::npos ? std::string_view() : rest_.substr(semicolon + 1);
    return field;
  }

 private:
  std::string_view rest_;
};

// Text that is no number, or a number outside min..max, gives fallback; for example a time of
// "2400" becomes 0.
int Number(std::string_view text, int32_t min, int32_t max, int32_t fallback) {
  return text::TextToNumber(text, min, max, fallback);
}

// One QSO line by the field table; the line has at least one character.
void ParseQsoLine(std::string_view line, QsoRecord& qso, int32_t maxPoints,
                  const DxccDatabase& dxcc) {
  // Date and time stand at fixed places, each followed by ";".
  qso.Date = Number(line.substr(0, 8), 19000101, 21991231, kBlankDate);
  // The time is taken from characters 9 to 12; a line of 9 characters or fewer, such as the stub
  // "2005", gets an empty time and so 0.
  qso.Time = static_cast<int16_t>(Number(line.size() > 9 ? line.substr(9, 4) : "", 0, 2359, 0));
  // The cutter starts after the 14 fixed characters "YYYYMMDD;HHMM;", with the callsign.
  FieldCutter fields(line.size() > 14 ? line.substr(14) : std::string_view());
  qso.SetCallsign(fields.Next());
  // The lookup runs once here, so each loaded QSO carries its entity and call span without a later
  // pass.
  const CallsignLookup found = LookupCallsign(dxcc, qso.Callsign);
  qso.Dxcc = found.Dxcc;
  qso.RawCallSpan = found.RawCallSpan;
  qso.SetMode(Number(fields.Next(), 0, 9, 0));
  qso.RstSent = ParseRst(fields.Next());
  // The serial sent as it went on the air; an empty field counts on later.
  qso.SentSerial = static_cast<int16_t>(Number(fields.Next(), 0, kMaxSerialSent, 0));
  qso.RstReceived = ParseRst(fields.Next());
  qso.QsoNoReceived = static_cast<int16_t>(Number(fields.Next(), 0, kMaxSerialReceived, 0));
  qso.OptionalExchange = fields.Next();
  qso.Wwl = fields.Next();
  // Only the value 1 sets the converted mark; 2 or text falls back to 0, and so does an empty
  // field.
  qso.SetWwlConverted(Number(fields.Next(), 0, 1, 0) == 1);
  qso.Km = static_cast<int16_t>(Number(fields.Next(), 0, kMaxKm, 0));
  qso.Bearing = static_cast<int16_t>(Number(fields.Next(), 0, kMaxBearing, 0));
  // The cap is the header's MaxQSOPoints, read and normalised before the first QSO; with
  // MaxQSOPoints=500 a stored 501 becomes 0.
  qso.QsoPoints = Number(fields.Next(), 0, maxPoints, 0);
  fields.Next();  // the three new-multiplier marks are worked out again
  fields.Next();
  fields.Next();
  qso.SetQslMark(fields.Next());
  const std::string_view status = fields.Next();
  qso.SetStatus(status.empty() ? ' ' : status[0]);
  // The operator digit is the character after the last ";" of the whole line, not the twentieth
  // field. A line that TextLines cut at 127 characters has some other character there, and its
  // operator becomes 0.
  const size_t lastSemicolon = line.rfind(';');
  const char op = lastSemicolon == std::string_view::npos || lastSemicolon + 1 >= line.size()
                      ? ' '
                      : line[lastSemicolon + 1];
  qso.SetOperatorIndex(op >= '0' && op <= '9' ? op - '0' : 0);
}

// Every QSO line the writer makes has its 19 separators and ends in the
// operator digit; a last line without a line end that lacks either was cut
// short in the middle of its append.
bool IsCutShortLine(std::string_view line) {
  // Fewer than 19 separators, or a ";" at the end where the operator digit belongs, means the
  // append stopped partway: a line of only "2" has no separator at all, and a line missing only
  // its digit ends in ";".
  return std::count(line.begin(), line.end(), ';') < kQsoLineSeparators || line.back() == ';';
}

void ApplyOperatorLine(std::string_view line, BandLog& log) {
  const text::KeyValue kv = text::SplitKeyValue(2, line);
  // Only the ninth character of the key is taken as the digit, so Operator12=xx sets operator 1;
  // OperatorX and a bare Operator change nothing.
  if (kv.key.size() < 9 || kv.key.compare(0, 8, "OPERATOR") != 0) return;
  const char digit = kv.key[8];
  if (digit < '0' || digit > '9') return;
  log.Operators[static_cast<size_t>(digit - '0')] = kv.value;
}

// The "Loading data" window and its bar.
class LoadProgress {
 public:
  // Works out how many bar cells each loaded QSO is worth from the file size, then draws the
  // window with an empty bar of 24 cells.
  LoadProgress(screen::Screen& s, int64_t fileSize) : s_(s) {
    // Keeps a zero or negative size from dividing by zero below.
    if (fileSize <= 0) fileSize = 1;
    // Below 138000 bytes the factor is 1656 divided by the size, so a 16560-byte file gives 0.1
    // and 100 QSOs fill 10 cells; at 138000 bytes 1656/138000 is 0.012, the fixed factor above it.
    factor_ = fileSize < 138000 ? 1656.0 / static_cast<double>(fileSize) : 0.012;
    screen::ClearWorkArea(s);
    screen::OpenWindow(s, 25, 8, 56, 14, s.colours.ScreenBackground, s.colours.DialogText,
                       "Loading data");
    screen::WriteAt(s, 4, 2, "QSO number: ");
    screen::WriteAt(s, 4, 4, std::string(kCells, '\xB0'));
    // Below 1656 bytes the factor is above 1, so the whole bar is drawn at once.
    if (fileSize < 1656) DrawCellsUpTo(kCells);
    s.Refresh();
  }

  void Loaded(int loaded) {
    screen::WriteAt(s_, 16, 2, text::NumberText(loaded));
    // Rounded and then clamped to 1..24, so a cell shows after the first QSO and the bar never
    // runs past its end.
    const double cell = std::round(loaded * factor_);
    DrawCellsUpTo(static_cast<int>(std::clamp(cell, 1.0, static_cast<double>(kCells))));
    s_.Refresh();
  }

 private:
  static constexpr int kCells = 24;

  // Only draws cells beyond those already drawn, so the bar never shrinks; cell k goes to column
  // k+3.
  void DrawCellsUpTo(int k) {
    while (drawn_ < k) {
      ++drawn_;
      screen::WriteAt(s_, drawn_ + 3, 4, "\xDB");
    }
  }

  screen::Screen& s_;
  double factor_ = 0;
  int drawn_ = 0;
};

}  // namespace

bool ParseBandLog(std::string_view bytes, BandLog& log, TestDefaults& defaults,
                  const DxccDatabase& dxcc, const std::function<void(int loaded)>& onQso) {
  TextLines lines(bytes, kLineLength);
  std::string_view line = lines.Next();
  if (line != kDataHeader) return false;
  // bytes cannot be empty here: an empty text fails the header check above, so back() is only
  // reached on text that holds something.
  const bool endsInLineEnd = bytes.back() == '\n' || bytes.back() == '\r';
  log.LastLineCut = false;

  // Header: keys missing from the file keep the values held before.
  while (!lines.AtEnd() && line != kOperatorsHeader && line != kQsoHeader) {
    line = lines.Next();
    ReadDefaultsLine(line, defaults, log.Comment, log.FileVersion);
  }
  // The position follows the OwnWWL held now: the file's value, or the one held before when the
  // file has none or the file's is no locator.
  log.OwnPosition = WwlToPosition(defaults.OwnWWL);

  // Reads operator lines until the QSO section; when the header ran straight into [QSORecords]
  // this loop does not run.
  while (!lines.AtEnd() && line != kQsoHeader) {
    line = lines.Next();
    ApplyOperatorLine(line, log);
  }
  // Normalised after the header and before the QSOs, so each QSO's points are capped by the
  // normalised MaxQSOPoints: MaxQSOPoints=0 in the file becomes 1.
  NormaliseTestDefaults(defaults);

  int loaded = 0;
  // At most kMaxLoggedQsos lines are read; any QSOs after that stay unread.
  while (!lines.AtEnd() && loaded < kMaxLoggedQsos) {
    line = lines.Next();
    while (line.empty() && !lines.AtEnd()) line = lines.Next();
    if (line.empty()) break;
    // Only the last line of a file that lacks a final line end can be cut short. A line of the
    // full 127 characters was cut by TextLines and not by a failed append, so it is still read.
    if (lines.AtEnd() && !endsInLineEnd && line.size() < kLineLength && IsCutShortLine(line)) {
      log.LastLineCut = true;
      break;
    }
    ++loaded;
    // QSOs fill slots from 1, and QsoCount is raised with each one, so it always counts the slots
    // filled.
    ParseQsoLine(line, log.Qso(loaded), defaults.MaxQSOPoints, dxcc);
    log.QsoCount = static_cast<uint16_t>(loaded);
    if (onQso) onQso(loaded);
  }
  return true;
}

void LoadBandLog(ContestFiles& files, const std::string& fileName, bool showProgress,
                 bool emptyIsError) {
  screen::Screen& s = files.screen;
  files.dialogCancelled = false;
  // The window state is saved first so that it can be put back at the end, whether the load worked
  // or not.
  const screen::WindowState before = screen::GetWindowState(s);
  if (showProgress) s.ClrScr();

  // A file that cannot be read is treated as empty and so fails the header check below.
  const std::string bytes = files.disk.ReadWhole(fileName).value_or("");
  TextLines first(bytes, kLineLength);
  // The header is checked here as well because ParseBandLog only gives false on a bad file, while
  // a load with progress must show a message box.
  if (first.Next() != kDataHeader) {
    if (showProgress) {
      screen::MessageBox(s, false, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                         "File format error,", "probably a old version!", kFileErrorHelp);
      files.dialogCancelled = true;
    }
  } else {
    if (showProgress) {
      LoadProgress progress(s, static_cast<int64_t>(bytes.size()));
      // The result is not needed: the header already matched, so the parse gives true.
      ParseBandLog(bytes, files.log, files.defaults, files.dxcc,
                   [&progress](int loaded) { progress.Loaded(loaded); });
    } else {
      ParseBandLog(bytes, files.log, files.defaults, files.dxcc);
    }
    const ExchangeText& type = files.defaults.OptionalExchangeType;
    // The exchange kind is decided only when the loaded defaults name an exchange type; otherwise
    // log.ExchangeKind keeps the value it had.
    if (!type.empty()) {
      files.log.ExchangeKind = DecideExchangeKind(files.disk, files.homeDirectory, type);
      if (files.log.ExchangeKind == kExchangeList) {
        LoadExchangeList(files.disk, files.homeDirectory, type, files.log.ExchangeList,
                         files.log.ExchangeKind);
      }
    }
  }
  // A file that failed the header check leaves the log empty, so with emptyIsError it ends as
  // cancelled too, even when no box was shown.
  if (files.log.QsoCount == 0 && emptyIsError) files.dialogCancelled = true;
  screen::SetWindowState(s, before);
}

}  // namespace core
