#pragma once
#include <string>
#include <string_view>

#include "core/model/band_log.h"
#include "core/model/test_defaults.h"

namespace screen {
class Screen;
}

namespace core {

inline constexpr size_t kQsoLineWidth = 110;

/// Which multiplier marks a QSO line shows; the caller decides which QSOs are
/// first with their exchange, square and DXCC entity.
struct QsoLineMarks {
  bool firstExchange = false;
  bool firstSquare = false;
  bool firstDxcc = false;
  bool show = false;  ///< false: no mark columns at all
};

/// One QSO as a line of the lists and the printer log: the narrow form fits an
/// 80-column screen, the wide form adds the mode, the locator-conversion mark
/// and the operator. The wide form shows the QSO's mode as it stands (ModeName
/// asks the user for a missing one first).
std::string FormatQsoLine(const BandLog& log, int slot, const TestDefaults& defaults, bool wide,
                          const QsoLineMarks& marks);

/// The wide line as the printer log writes it: a valid QSO without a mode
/// first asks the user for its mode (ModeName).
std::string FormatWideQsoLine(BandLog& log, int slot, const TestDefaults& defaults,
                              const QsoLineMarks& marks, screen::Screen& screen);

/// What the header of a printed list shows.
struct LogHeaderOptions {
  std::string exchangeType{};  ///< the exchange column's title; none when empty
  bool serialsUsed = false;
  bool locatorsUsed = false;
  bool wide = false;  ///< the wide form, wrapped in the two printer texts below
  std::string widePrintStart{};
  std::string widePrintEnd{};
};

/// The header line of a printed list.
std::string BuildLogHeader(const LogHeaderOptions& options);

}  // namespace core
