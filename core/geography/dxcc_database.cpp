#include "core/geography/dxcc_database.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace core {

namespace {

// Fills the database from the records of an open file; false on a read error.
bool ReadRecords(std::istream& in, DxccDatabase& db) {
  while (db.PrefixCount < kMaxDxccPrefixes) {
    std::array<char, kDxccRecordSize> record{};
    in.read(record.data(), kDxccRecordSize);
    const std::streamsize got = in.gcount();
    if (in.bad()) return false;
    if (got == 0) return true;
    // A record cut short by the end of the file is a damaged file, not the end of one.
    if (got < kDxccRecordSize) return false;
    const auto low = static_cast<uint8_t>(record[0]);
    const auto high = static_cast<uint8_t>(record[1]);
    const auto number = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    size_t length = static_cast<uint8_t>(record[2]);
    if (length > 6) length = 6;
    std::string text(record.data() + 3, length);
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

void LoadDxccDatabase(const std::string& path, DxccDatabase& db) {
  db = DxccDatabase{};
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open() || !ReadRecords(in, db)) db.PrefixCount = 0;
}

void LoadDxccDatabase(platform::Disk& disk, const std::string& path, DxccDatabase& db) {
  db = DxccDatabase{};
  if (disk.KindOf(path) == platform::EntryKind::kMissing) return;
  const std::optional<std::string> bytes = disk.ReadWhole(path);
  std::istringstream in(bytes.value_or(std::string()));
  if (!bytes || !ReadRecords(in, db)) db.PrefixCount = 0;
}

std::string DxccName(const DxccDatabase& db, int n) {
  if (n < 1 || n > kMaxDxccEntities) return {};
  return db.EntityNames[static_cast<size_t>(n)];
}

}  // namespace core
