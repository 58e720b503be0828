#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/qso_record.h"
#include "core/nxb/nxb_database.h"

namespace core {

/// The call database with the calls and locators of band logs added.
struct LogCallsUpdate {
  std::string Database;  ///< the new database file, whole
  int32_t Records = 0;
  int Added = 0;    ///< calls that were not in the database
  int Updated = 0;  ///< calls whose first locator changed
};

/// Adds the stations of the QSOs (worked ones: no ERROR, no removed QSO, a
/// valid locator) to db. A call logged more than once counts with its latest
/// QSO. A call's logged locator becomes its first locator, dated with the
/// QSO; the locator it had first moves to the second place (a station seen
/// at a new place keeps the other one). A call whose first locator already is
/// the logged one stays as it was.
LogCallsUpdate AddLogCalls(const NxbDatabase& db, const std::vector<QsoRecord>& qsos);

}  // namespace core
