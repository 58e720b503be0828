/*
 * Loads one band's data file the way the export writers need it, and gives them small helpers for
 * their headers and file names. LoadLogForExport reads the bytes through the disk, parses them,
 * settles the band from the header or else from the path, and compacts out removed QSOs. It then
 * decides the exchange kind, loads an exchange list where one is named, and finally re-checks and
 * totals the log. Removed QSOs are dropped before the re-check so they count for nothing. A failed
 * step gives an ExportLoad value, which ExportLoadError turns into a one-line message.
 */
#include "core/export/export_log.h"

#include <algorithm>

#include "core/files/data_file_reader.h"
#include "core/model/band_table.h"
#include "core/model/exchange_kind.h"
#include "core/model/recheck.h"
#include "core/model/scoring.h"
#include "text/key_value.h"

namespace core {
namespace {

// The band letter of the header's "Band=" line (the reader of the logger
// skips that key), or of the band directory in the path.
char BandOfFile(std::string_view bytes, std::string_view path) {
  // Walks the text one line at a time, taking LF as the line end and dropping a CR before it.
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Only the header is searched. The scan stops at the first section marker, so text inside the
    // operator or QSO sections is never taken as a band line.
    if (line == "[Operators]" || line == "[QSORecords]") break;
    // The key is compared as "BAND", and the test's "Band=C" line matches it.
    const text::KeyValue kv = text::SplitKeyValue(2, line);
    // Only a value of a single valid band letter counts. Any other value falls through to the
    // search of the path.
    if (kv.key == "BAND" && kv.value.size() == 1 && IsBandLetter(kv.value[0])) return kv.value[0];
  }
  // The first band whose directory name, followed by "/", occurs anywhere in the path wins. For
  // example, "/home/mv/MV_C_144/MV050704/MV050704.DAT" gives 'C'.
  for (const BandInfo& band : kBands) {
    const std::string directory = std::string(band.directory) + "/";
    if (path.find(directory) != std::string_view::npos) return band.letter;
  }
  // A blank is no band letter, so the caller returns kNoBand.
  return ' ';
}

// A removed QSO left in a file goes before the re-check, so that it counts
// for nothing. The QSOs after it keep the serials they were sent with; those
// without one count on among the QSOs kept, as the data file numbers them.
void DropRemovedQsos(BandLog& log) {
  // Compacts the log in place. kept never passes slot, so copying forward never overwrites a
  // record that has not been read yet.
  int kept = 0;
  for (int slot = 1; slot <= log.QsoCount; ++slot) {
    QsoRecord& qso = log.Qso(slot);
    if (qso.IsRemoved()) continue;
    log.Qso(++kept) = qso;
  }
  // Clears the slots freed at the tail, so no stale QSO is left past the new QsoCount. For
  // example, 9 QSOs read with one removed leave 8, and slot 9 is cleared.
  for (int slot = kept + 1; slot <= log.QsoCount; ++slot) log.Qso(slot) = QsoRecord{};
  log.QsoCount = static_cast<uint16_t>(kept);
}

}  // namespace

ExportLoad LoadLogForExport(platform::Disk& disk, std::string_view homeDirectory,
                            const std::string& dataFile, const DxccDatabase& dxcc, ExportLog& out) {
  // Both outputs are reset first, so a failed load leaves an empty log and default settings rather
  // than the previous contents.
  ClearBandLog(out.log);
  out.defaults = TestDefaults{};
  // A path that cannot be read, a directory included, gives no bytes and so kUnreadable.
  const std::optional<std::string> bytes = disk.ReadWhole(dataFile);
  if (!bytes) return ExportLoad::kUnreadable;
  if (!ParseBandLog(*bytes, out.log, out.defaults, dxcc)) return ExportLoad::kNotDataFile;
  // The band is set after the parse, from the raw bytes, because the parser skips the "Band=" key.
  out.log.Band = BandOfFile(*bytes, dataFile);
  if (!IsBandLetter(out.log.Band)) return ExportLoad::kNoBand;
  DropRemovedQsos(out.log);

  // The exchange kind is decided only when the defaults name an optional exchange type. Otherwise
  // it stays as the parse left it.
  const ExchangeText& type = out.defaults.OptionalExchangeType;
  if (!type.empty()) {
    out.log.ExchangeKind = DecideExchangeKind(disk, homeDirectory, type);
    if (out.log.ExchangeKind == kExchangeList) {
      LoadExchangeList(disk, homeDirectory, type, out.log.ExchangeList, out.log.ExchangeKind);
    }
  }
  // The re-check and the total run over every kept QSO.
  RecheckBandLog(out.log, out.defaults, dxcc, out.log.QsoCount);
  CalcTotal(out.log, out.defaults, out.log.QsoCount);
  return ExportLoad::kOk;
}

std::string ExportLoadError(ExportLoad outcome, std::string_view dataFile) {
  const std::string file(dataFile);
  switch (outcome) {
    case ExportLoad::kOk:
      return "";
    case ExportLoad::kUnreadable:
      return "cannot read " + file;
    case ExportLoad::kNotDataFile:
      return file + " is not a Mirvak data file";
    case ExportLoad::kNoBand:
      return file + " names no band";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

std::string ContestName(const ExportInput& input) {
  if (!input.station.TName.empty()) return input.station.TName;
  // An empty TName falls back to the comment stored in the log.
  return std::string(input.source.log.Comment.view());
}

std::string AsciiText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c < ' ' || c > '~') c = '?';
  }
  return out;
}

DateSpan QsoDateSpan(const BandLog& log) {
  DateSpan span;
  for (int slot = 1; slot <= log.QsoCount; ++slot) {
    const QsoRecord& qso = log.Qso(slot);
    if (qso.IsRemoved()) continue;
    // A first of 0 means nothing has been taken yet. yyyymmdd dates compare in time order as plain
    // integers.
    if (span.first == 0 || qso.Date < span.first) span.first = qso.Date;
    span.last = std::max(span.last, qso.Date);
  }
  return span;
}

std::string CallForFileName(std::string_view ownCall) {
  std::string name;
  for (const char c : ownCall) {
    // Lower-case letters also become "_". For example, "DL/OZ1ABC/P" becomes "DL_OZ1ABC_P".
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += plain ? c : '_';
  }
  return name;
}

std::string ExportFileName(std::string_view dataFile, std::string_view ownCall, char band,
                           std::string_view extension) {
  std::string name = CallForFileName(ownCall);
  name += '_';
  name += band;
  name += '.';
  name += extension;
  // The directory part, up to and including the last "/", is kept. A bare file name gives a bare
  // export name. Because the call is already mapped, "../X" can only give "___X", never a path.
  const size_t slash = dataFile.rfind('/');
  if (slash == std::string_view::npos) return name;
  return std::string(dataFile.substr(0, slash + 1)) + name;
}

}  // namespace core
