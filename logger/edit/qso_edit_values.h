#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// A logged QSO as the edit form shows and edits it: every field as text,
/// the mode as its digit and the QSL mark as its character.
struct QsoEditValues {
  std::string Operator;
  std::string Date;  ///< yyyymmdd
  std::string Time;  ///< hhmm
  std::string Callsign;
  uint8_t Mode = 0;
  std::string RstSent;
  std::string RstReceived;
  std::string Serial;  ///< the serial number received
  std::string Exchange;
  std::string Wwl;
  char Qsl = ' ';

  bool operator==(const QsoEditValues&) const = default;
};

/// The values of QSO b as logged.
QsoEditValues EditValuesOf(const BandSession& s, int b);

/// The values in the form the log would hold them, so that a retyped value
/// that means the same ("7" for serial "007", "915" for time "0915") is no
/// change.
QsoEditValues Normalised(const QsoEditValues& values);

}  // namespace logger
