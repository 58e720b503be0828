#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"

namespace core {

/// QSOs and points of one UTC hour.
struct HourFigure {
  int32_t date = 0;  ///< yyyymmdd
  int hour = 0;      ///< 0..23
  int qsos = 0;
  int64_t points = 0;
  bool operator==(const HourFigure&) const = default;
};

/// QSOs with one DXCC entity or in one large square.
struct CountFigure {
  std::string name;
  int qsos = 0;
  bool operator==(const CountFigure&) const = default;
};

/// One QSO of the longest ones.
struct LongQso {
  int slot = 0;
  int km = 0;
  std::string call;
  std::string wwl;
  bool operator==(const LongQso&) const = default;
};

/// The figures of a band log. Only valid QSOs (status V) count: duplicates,
/// errors, incomplete and removed QSOs scored nothing.
struct LogStatistics {
  int qsos = 0;
  int64_t points = 0;
  std::vector<HourFigure> hours;      ///< hours with QSOs, in time order
  std::vector<CountFigure> entities;  ///< most QSOs first, then by name; "?" for none found
  std::vector<CountFigure> squares;   ///< large squares (4 characters), by name
  std::array<int, 12> sectors{};      ///< QSOs by bearing: 0-29, 30-59, ... 330-359
  std::vector<LongQso> longest;       ///< at most ten, longest first (the first is the ODX)
};

/// The statistics of slots 1..n of the log.
LogStatistics ComputeLogStatistics(const BandLog& log, const DxccDatabase& dxcc, int n);

}  // namespace core
