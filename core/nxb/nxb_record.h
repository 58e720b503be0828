#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// Size of one record of a call/locator database file (.NXB).
inline constexpr int kNxbRecordSize = 38;
inline constexpr int kNxbCallLength = 14;
inline constexpr int kNxbWwlLength = 8;
/// Byte offsets of the fields in a record: each text is a length byte and its characters.
inline constexpr int kNxbCallOffset = 0;
inline constexpr int kNxbWwl1Offset = 15;
inline constexpr int kNxbWwl2Offset = 24;
inline constexpr int kNxbDateOffset = 33;
inline constexpr int kNxbStatusOffset = 37;
/// The Call of a record that stands for no station; the converter passes over it.
inline constexpr std::string_view kNxbNoStationCall = "{";

/// One known station of the call/locator database.
struct NxbRecord {
  std::string Call;   ///< at most 14 characters
  std::string Wwl1;   ///< at most 8 characters
  std::string Wwl2;   ///< at most 8 characters; empty for a station with one locator
  uint32_t Date = 0;  ///< date of the entry, DOS packed date-time with time 0
  char Status = ' ';

  bool operator==(const NxbRecord&) const = default;
};

/// The record held in the first 38 bytes of bytes (missing bytes count as 0). A length
/// byte larger than its field is taken as the whole field.
NxbRecord DecodeNxbRecord(std::string_view bytes);

/// Appends the 38-byte form of the record to out: texts cut to their fields, the bytes
/// after each text 0, the date little-endian.
void AppendNxbRecord(const NxbRecord& record, std::string& out);

/// Normal form: blanks trimmed from both ends of the three texts; WWL2 emptied when it
/// repeats WWL1 or, with 4 characters, the square of WWL1.
void NormaliseNxbRecord(NxbRecord& record);

}  // namespace core
