/*
 * Gives read access to a file of 38-byte records, either mapped from disk or held in an owned
 * string, through one view, bytes_, cut to whole records on Open or Assign. Counting, reading by
 * 1-based number, scanning and the exact look-up all work on that view alone, so its length fixes
 * the record count until the next Open, Assign or Close.
 */
#include "core/nxb/nxb_database.h"

#include <utility>

namespace core {
namespace {

// Drops a trailing partial record: 80 bytes give 76, two whole records.
std::string_view WholeRecords(std::string_view bytes) {
  return bytes.substr(0, bytes.size() - bytes.size() % kNxbRecordSize);
}

// The Call of the record at index i (0-based) straight from the bytes.
std::string_view CallAt(std::string_view bytes, size_t i) {
  std::string_view record = bytes.substr(i * kNxbRecordSize, kNxbRecordSize);
  // The length byte is read unsigned and clamped to 14, so even a length of 255 stays inside the
  // Call field.
  size_t length = static_cast<unsigned char>(record[kNxbCallOffset]);
  if (length > kNxbCallLength) length = kNxbCallLength;
  return record.substr(kNxbCallOffset + 1, length);
}

}  // namespace

bool NxbDatabase::Open(const std::string& path) {
  Close();
  if (!file_.Open(path)) return false;
  bytes_ = WholeRecords(file_.Bytes());
  open_ = true;
  return true;
}

void NxbDatabase::Assign(std::string bytes) {
  Close();
  owned_ = std::move(bytes);
  bytes_ = WholeRecords(owned_);
  open_ = true;
}

void NxbDatabase::Close() {
  file_.Close();
  owned_.clear();
  bytes_ = {};
  open_ = false;
}

int32_t NxbRecordCount(const NxbDatabase& db) {
  return static_cast<int32_t>(db.Bytes().size() / kNxbRecordSize);
}

bool NxbReadRecord(const NxbDatabase& db, int32_t n, NxbRecord& record) {
  if (n < 1 || n > NxbRecordCount(db)) return false;
  record = DecodeNxbRecord(db.Bytes().substr(static_cast<size_t>(n - 1) * kNxbRecordSize));
  return true;
}

void NxbScan(const NxbDatabase& db,
             const std::function<bool(int32_t n, const NxbRecord& record)>& visit) {
  const int32_t count = NxbRecordCount(db);
  for (int32_t n = 1; n <= count; ++n) {
    NxbRecord record;
    NxbReadRecord(db, n, record);
    if (!visit(n, record)) return;
  }
}

bool NxbFindCall(const NxbDatabase& db, std::string_view call, NxbRecord& record) {
  call = call.substr(0, kNxbCallLength);
  const std::string_view bytes = db.Bytes();
  // 64-bit bounds: the same probes as 32-bit ones, without overflow on huge files.
  int64_t low = 1;
  int64_t high = NxbRecordCount(db);
  int64_t probed = 0;
  while (low <= high) {
    int64_t middle = (low + high) / 2;
    probed = middle;
    int order = call.compare(CallAt(bytes, static_cast<size_t>(middle - 1)));
    if (order > 0) {
      low = middle + 1;
    } else if (order < 0) {
      high = middle - 1;
    } else {
      break;
    }
  }
  // The loop leaves the last middle probed, which holds the call only when the loop broke on
  // equality. Searching DL1A among DL1AB, DL1ABC and DL1ABD probes 2, then 1, and ends on DL1AB,
  // which differs, so the result is false. probed stays 0 only when there are no records.
  if (probed == 0 || CallAt(bytes, static_cast<size_t>(probed - 1)) != call) return false;
  return NxbReadRecord(db, static_cast<int32_t>(probed), record);
}

}  // namespace core
