#pragma once
#include <string>
#include <string_view>

#include "core/model/band_log.h"
#include "core/model/test_defaults.h"

namespace core {

/// How a log list is written: for a file, or for a printer that takes its
/// wide-print texts around the header.
struct LogListOptions {
  std::string widePrintStart{};
  std::string widePrintEnd{};
  int lastSlot = -1;  ///< the last slot listed; -1: the log's QsoCount
};

/// A file beside a data file, named as it with another extension:
/// MV050704.DAT and ".LST" give MV050704.LST.
std::string FileBeside(const std::string& dataFileName, std::string_view extension);

/// The band log as a text list, CR LF lines: a title line (own call,
/// locator, band and comment), the wide list header, one wide QSO line per
/// QSO (removed QSOs left out) with the multiplier marks of the log's
/// re-check, and the totals.
std::string LogListText(const BandLog& log, const TestDefaults& defaults,
                        const LogListOptions& options);

}  // namespace core
