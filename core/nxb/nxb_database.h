#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/nxb/nxb_record.h"
#include "platform/mapped_file.h"

namespace core {

/// An open call/locator database: a plain sequence of 38-byte records sorted by Call,
/// numbered from 1. The file is mapped read-only, so look-ups read it in place; the
/// record count is fixed when it is opened, and a partial last record is never read.
class NxbDatabase {
 public:
  /// Opens the file; false when it cannot be opened (the database is then empty).
  bool Open(const std::string& path);
  /// Holds the given bytes in place of a file (tests, fuzzing, a database made in memory).
  void Assign(std::string bytes);
  void Close();
  bool IsOpen() const { return open_; }
  /// The whole records of the database, without a partial last record.
  std::string_view Bytes() const { return bytes_; }

 private:
  platform::MappedFile file_;
  std::string owned_;
  std::string_view bytes_;
  bool open_ = false;
};

/// Number of records: the file size divided by 38.
int32_t NxbRecordCount(const NxbDatabase& db);

/// Reads record n (1-based) into record; false, record untouched, when there is no record n.
bool NxbReadRecord(const NxbDatabase& db, int32_t n, NxbRecord& record);

/// Hands the records to visit in file order from record 1 on, as they are stored (not
/// normalised); visit returns false to stop.
void NxbScan(const NxbDatabase& db,
             const std::function<bool(int32_t n, const NxbRecord& record)>& visit);

/// Bisection search for the exact callsign (cut to 14 characters) in the sorted records.
/// True, with the record found, when the last record probed has exactly this Call.
bool NxbFindCall(const NxbDatabase& db, std::string_view call, NxbRecord& record);

}  // namespace core
