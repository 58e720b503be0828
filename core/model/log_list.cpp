/*
 * Writes a band log as a CR LF text list, and names files beside a data file. LogListText turns
 * the log's first-multiplier slot arrays into per-slot marks through Firsts, writes a title line
 * and the BuildLogHeader header, and adds one FormatQsoLine line per slot that is not removed. The
 * totals close the list.
 */
#include "core/model/log_list.h"

#include <cmath>
#include <vector>

#include "core/model/band_table.h"
#include "core/model/qso_line.h"

namespace core {
namespace {

/// Marks the slots listed in first[1..count].
template <size_t N>
std::vector<bool> Firsts(const std::array<uint16_t, N>& first, int count, int slots) {
  // The size is slots + 1, so a slot number indexes the vector directly; index 0 stays unused.
  std::vector<bool> marked(static_cast<size_t>(slots) + 1, false);
  // i < N keeps a count larger than the array from reading past it.
  for (int i = 1; i <= count && i < static_cast<int>(N); ++i) {
    const int slot = first[static_cast<size_t>(i)];
    // Slots outside 1..slots are dropped, so a first QSO beyond lastSlot is not marked.
    if (slot >= 1 && slot <= slots) marked[static_cast<size_t>(slot)] = true;
  }
  return marked;
}

}  // namespace

std::string FileBeside(const std::string& dataFileName, std::string_view extension) {
  const size_t slash = dataFileName.rfind('/');
  const size_t dot = dataFileName.rfind('.');
  // A dot counts only after the last slash: "dir.v1/MVLOG" with ".LST" gives "dir.v1/MVLOG.LST".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? dataFileName.substr(0, dot) : dataFileName) + std::string(extension);
}

std::string LogListText(const BandLog& log, const TestDefaults& defaults,
                        const LogListOptions& options) {
  const int n = options.lastSlot < 0 ? log.QsoCount : options.lastSlot;
  const std::vector<bool> squares = Firsts(log.NewSquareQsos, log.SquareCount, n);
  const std::vector<bool> dxccs = Firsts(log.NewDxccQsos, log.DxccCount, n);
  const std::vector<bool> exchanges = Firsts(log.NewExchangeQsos, log.ExchangeCount, n);

  std::string out = defaults.OwnCall.str() + "  " + defaults.OwnWWL.str() + "  " +
                    BandName(log.Band) + "  " + log.Comment.str() + "\r\n\r\n";
  out += BuildLogHeader({.exchangeType = defaults.OptionalExchangeType.str(),
                         .serialsUsed = defaults.QSOUsed > 0,
                         .locatorsUsed = defaults.WWLUsed != 0,
                         .wide = true,
                         .widePrintStart = options.widePrintStart,
                         .widePrintEnd = options.widePrintEnd});
  out += "\r\n";
  int listed = 0;
  for (int slot = 1; slot <= n; ++slot) {
    if (log.Qso(slot).IsRemoved()) continue;
    // Only slots that are not removed are counted, so the QSO figure can be below n.
    ++listed;
    const size_t at = static_cast<size_t>(slot);
    out += FormatQsoLine(log, slot, defaults, true,
                         {.firstExchange = exchanges[at],
                          .firstSquare = squares[at],
                          .firstDxcc = dxccs[at],
                          .show = true});
    out += "\r\n";
  }
  // lround rounds the floating totals to the nearest whole number, with halves away from zero.
  out += "\r\nQSOs: " + std::to_string(listed) +
         "  QSO points: " + std::to_string(std::lround(log.TotalQsoPoints)) +
         "  Total score: " + std::to_string(std::lround(log.TotalScore)) + "\r\n";
  return out;
}

}  // namespace core
