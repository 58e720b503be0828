// Writing a band's data file: whole, or one stored QSO appended.
#include "core/files/data_file_writer.h"

#include <algorithm>

#include "core/files/disk_space.h"
#include "core/files/test_defaults_keys.h"
#include "core/model/band_table.h"
#include "core/model/field_text.h"
#include "core/model/rst.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace core {
namespace {

// Every line written, whole file or appended QSO, ends with CRLF.
constexpr std::string_view kEol = "\r\n";
constexpr std::string_view kDatLine = "to save .DAT file";
constexpr uint16_t kFileErrorHelp = 9;

// Appends one "key=value" line to the output.
void KeyLine(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += '=';
  out += value;
  out += kEol;
}

// Marks the QSOs of a 1-based multiplier list that lie within 1..n.
template <typename List>
void MarkListed(const List& list, int count, int n, std::vector<bool>& marks) {
  // Index 0 of the list is unused, so count is capped at size - 1: a list of size 5 with a count
  // of 9 reads entries 1..4 only.
  count = std::min<int>(count, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const int slot = list[static_cast<size_t>(i)];
    // Slots outside 1..n are skipped, so the marks vector, sized n + 1, is never indexed past its
    // end.
    if (slot >= 1 && slot <= n) marks[static_cast<size_t>(slot)] = true;
  }
}

}  // namespace

void ShowWriteError(screen::Screen& s, std::string_view secondLine,
                    const platform::WriteResult& result) {
  screen::MessageBox(s, true, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                     result.refused ? "Link or special file refused" : "Error writing to disk",
                     secondLine, kFileErrorHelp);
}

NewMultiplierMarks MarkNewMultipliers(const BandLog& log, const TestDefaults& defaults, int n) {
  // Clamping keeps the three vectors at n + 1 entries, indexed directly by slot number with entry
  // 0 unused.
  n = std::clamp(n, 0, kLastQsoSlot);
  NewMultiplierMarks marks;
  marks.exchange.assign(static_cast<size_t>(n) + 1, false);
  marks.square.assign(static_cast<size_t>(n) + 1, false);
  marks.dxcc.assign(static_cast<size_t>(n) + 1, false);

  // Exchange marks are only produced when an optional exchange type is set.
  if (!defaults.OptionalExchangeType.empty()) {
    if (log.ExchangeKind != kExchangeList) {
      MarkListed(log.NewExchangeQsos, log.ExchangeCount, n, marks.exchange);
    } else {
      // Each list entry marks as many of its QSOs as its counter holds.
      std::array<uint16_t, kMaxExchangeEntries + 1> marked{};
      const ExchangeList& list = log.ExchangeList;
      for (int i = 1; i <= n; ++i) {
        const QsoRecord& qso = log.Qso(i);
        // Only QSOs with status 'V' can carry a new-exchange mark.
        if (qso.Status() != 'V') continue;
        const int e = FindExchange(list, log.ExchangeKind, qso.OptionalExchange,
                                   defaults.InsertOptionalExchange);
        if (e <= 0 || e > kMaxExchangeEntries) continue;
        const size_t entry = static_cast<size_t>(e);
        // With a counter of 2, the first two valid QSOs matching that entry, in slot order, are
        // marked and a third is not.
        if (marked[entry] < list.Counters[entry]) {
          ++marked[entry];
          marks.exchange[static_cast<size_t>(i)] = true;
        }
      }
    }
  }
  // Square marks depend on WWLUsed being positive, while DXCC marks are always computed.
  if (defaults.WWLUsed > 0) MarkListed(log.NewSquareQsos, log.SquareCount, n, marks.square);
  MarkListed(log.NewDxccQsos, log.DxccCount, n, marks.dxcc);
  return marks;
}

std::string DataFileQsoLine(const QsoRecord& q, int sentSerial, bool newExchange, bool newSquare,
                            bool newDxcc) {
  std::string line;
  line.reserve(96);
  // Each field is followed by ';'. The operator index at the end gets no trailing separator.
  auto field = [&line](std::string_view text) {
    line += text;
    line += ';';
  };
  // A zero serial or received number is written as an empty field.
  auto numberOrEmpty = [](int value) {
    return value == 0 ? std::string() : text::NumberText(value);
  };
  // The date is zero-padded to eight digits.
  field(text::PadNumber(q.Date, '0', 8, true));
  field(FormatTime(q.Time, false));
  field(q.Callsign);
  field(text::NumberText(q.Mode()));
  field(FormatRst(q.RstSent, false));
  field(numberOrEmpty(sentSerial));
  field(FormatRst(q.RstReceived, false));
  field(numberOrEmpty(q.QsoNoReceived));
  field(q.OptionalExchange);
  field(q.Wwl);
  field(q.WwlConverted() ? "1" : "0");
  field(text::NumberText(q.Km));
  field(text::NumberText(q.Bearing));
  field(text::NumberText(q.QsoPoints));
  field(newExchange ? "N" : "");
  field(newSquare ? "N" : "");
  field(newDxcc ? "N" : "");
  const char mark = q.QslMark();
  // A blank QSL mark becomes an empty field rather than a space.
  field(mark == ' ' ? std::string() : std::string(1, mark));
  field(std::string(1, q.Status()));
  line += text::NumberText(q.OperatorIndex());
  return line;
}

std::string DataFileText(const BandLog& log, const TestDefaults& d, int n) {
  // The same clamp as in MarkNewMultipliers, so every slot k up to n has an entry in the marks
  // vectors.
  n = std::clamp(n, 0, kLastQsoSlot);
  const NewMultiplierMarks marks = MarkNewMultipliers(log, d, n);
  std::string out;
  out.reserve(1024 + static_cast<size_t>(n) * 72);
  out += "[Mirvak Data]";
  out += kEol;
  out += DefaultsLines({.defaults = d, .comment = log.Comment.view(), .band = log.Band},
                       DefaultsForm::kDataFile);
  out += kEol;
  out += "[Operators]";
  out += kEol;
  // One key per operator, named Operator0 onward.
  for (int i = 0; i < kOperatorCount; ++i) {
    KeyLine(out, "Operator" + std::to_string(i), log.Operators[static_cast<size_t>(i)]);
  }
  out += kEol;
  out += "[QSORecords]";
  out += kEol;
  for (int i = 1; i <= n; ++i) {
    const QsoRecord& q = log.Qso(i);
    // Removed QSOs write no line, but the remaining lines still take their marks by slot number.
    if (q.IsRemoved()) continue;
    const size_t k = static_cast<size_t>(i);
    // Each QSO keeps the number it went on the air with, whatever was removed.
    out += DataFileQsoLine(q, d.QSOUsed == 1 ? SentSerial(log, i) : 0, marks.exchange[k],
                           marks.square[k], marks.dxcc[k]);
    out += kEol;
  }
  return out;
}

platform::WriteResult WriteBandLog(platform::Disk& disk, const BandLog& log,
                                   const TestDefaults& defaults, int n,
                                   const std::string& fileName) {
  // The whole text is built first and handed to the disk in a single write.
  return disk.WriteWhole(fileName, DataFileText(log, defaults, n));
}

bool SaveBandLog(ContestFiles& files, int n, std::string_view fileOrBand) {
  // With no QSOs there is nothing to write, and this counts as success.
  if (n <= 0) return true;
  screen::Screen& s = files.screen;
  // If the space check fails, nothing is written.
  if (!CheckDiskSpace(s, files.disk, DiskCheck::kDataFile, n, "", files.dialogCancelled)) {
    return false;
  }
  // Every save makes the directories it needs: one whose making failed
  // before (a full disk since freed) must not keep the log unsaved.
  platform::WriteResult written;
  // A one-character argument is a band letter. The path is built from it and the date of QSO 1,
  // and a status box covers the write before the screen is restored.
  if (fileOrBand.size() == 1) {
    const int32_t date = files.log.Qso(1).Date;
    EnsureBandDirectories(files.disk, files.homeDirectory, fileOrBand[0], date);
    const std::string name = ContestFileName(files.homeDirectory, fileOrBand[0], date, "DAT");
    screen::ScreenCopy copy = screen::SaveScreen(s);
    screen::StatusBox(s, "Saving QSO data");
    s.Refresh();
    written = WriteBandLog(files.disk, files.log, files.defaults, n, name);
    screen::RestoreScreen(s, copy);
  } else {
    const std::string name(fileOrBand);
    // Otherwise the argument is a full path, and its parent directories are made when a slash
    // appears after the first character.
    if (const size_t slash = name.rfind('/'); slash != std::string::npos && slash > 0) {
      files.disk.MakeDirectories(name.substr(0, slash));
    }
    written = WriteBandLog(files.disk, files.log, files.defaults, n, name);
  }
  // On a failed write the warning is shown and dialogCancelled is set, so the caller sees the
  // cancel.
  if (!written.ok) {
    ShowWriteError(s, kDatLine, written);
    files.dialogCancelled = true;
    return false;
  }
  return true;
}

bool AppendQso(ContestFiles& files, const std::string& fileName) {
  // The QSO appended is the one in slot QsoCount - 1: with QsoCount 5, slot 4.
  const int slot = files.log.QsoCount - 1;
  if (slot < 1) return true;
  screen::Screen& s = files.screen;
  // A file that is not there (its first save failed, or it was moved away)
  // would get a QSO line without a header: write the whole log instead.
  if (files.disk.KindOf(fileName) == platform::EntryKind::kMissing) {
    // A path name longer than one character takes the full-path branch of SaveBandLog, writing
    // slots 1..slot.
    return SaveBandLog(files, slot, fileName);
  }
  const QsoRecord& q = files.log.Qso(slot);
  // Appended lines never carry new-multiplier marks. Only a whole-file write computes them.
  std::string line = DataFileQsoLine(
      q, files.defaults.QSOUsed == 1 ? SentSerial(files.log, slot) : 0, false, false, false);
  line += kEol;
  // The append needs room for its line, not for the whole file again.
  if (!CheckAppendSpace(s, files.disk, line.size(), files.dialogCancelled)) return false;
  // An append failure is reported and flagged the same way as a failed whole save.
  if (const platform::WriteResult appended = files.disk.Append(fileName, line); !appended.ok) {
    ShowWriteError(s, kDatLine, appended);
    files.dialogCancelled = true;
    return false;
  }
  return true;
}

}  // namespace core
