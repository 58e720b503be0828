#include "core/geography/dxcc_database.h"

namespace core {

namespace {

// Fills the database from the records of a file's bytes; false when the bytes
// end inside a record that was still to be read.
bool ReadRecords(std::string_view bytes, DxccDatabase& db) {
  size_t at = 0;
  while (db.PrefixCount < kMaxDxccPrefixes && at < bytes.size()) {
    // A record cut short by the end of the file is a damaged file, not the end of one.
    if (bytes.size() - at < kDxccRecordSize) return false;
    const std::string_view record = bytes.substr(at, kDxccRecordSize);
    at += kDxccRecordSize;
    const auto low = static_cast<uint8_t>(record[0]);
    const auto high = static_cast<uint8_t>(record[1]);
    const auto number = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    size_t length = static_cast<uint8_t>(record[2]);
    if (length > 6) length = 6;
    std::string text(record.substr(3, length));
    if (number == 0) {
      // An entity record beyond the table's size cannot be held and is not counted.
      if (db.EntityCount < kMaxDxccEntities) {
        ++db.EntityCount;
        db.EntityNames[db.EntityCount] = text.substr(0, 4);
      }
    } else {
      ++db.PrefixCount;
      db.Prefixes[db.PrefixCount] = std::move(text);
      db.PrefixEntities[db.PrefixCount] = number;
    }
  }
  return true;
}

}  // namespace

void LoadDxccDatabase(platform::Disk& disk, const std::string& path, DxccDatabase& db) {
  db = DxccDatabase{};
  const std::optional<std::string> bytes = disk.ReadWhole(path);
  if (!bytes || !ReadRecords(*bytes, db)) db.PrefixCount = 0;
}

std::string DxccName(const DxccDatabase& db, int n) {
  if (n < 1 || n > kMaxDxccEntities) return {};
  return db.EntityNames[static_cast<size_t>(n)];
}

}  // namespace core
