/*
 * Decides how the optional exchange is checked, and loads and searches exchange list files.
 * DecideExchangeKind maps the seven built-in names to kinds 1..7 by their position; any other name
 * is a checked list if ExchangeListPath reaches an existing file, and free text if not.
 * LoadExchangeList sizes and reads that file through the Disk and hands the bytes to
 * ReadExchangeList, which parses the fixed 8-byte records into the ExchangeList. FindExchange then
 * bisects the entries. The ExchangeList's LoadedType and SavedKind carry state between calls, so a
 * repeated load of the same type skips the disk.
 */
#include "core/model/exchange_kind.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

// Position i gives kind i + 1, so this order must match the constants
// kExchangeDxcc..kExchangeMode.
constexpr std::array<std::string_view, 7> kBuiltInKinds = {"DXCC", "PREFIX", "RAWCAL", "MWWL",
                                                           "SWWL", "NWWL",   "MODE"};
// A list needs the header record plus at least one entry, and holds at most the header plus
// kMaxExchangeEntries.
constexpr size_t kMinRecords = 2;
constexpr size_t kMaxRecords = kMaxExchangeEntries + 1;

// Only ASCII letters and digits pass, so a type containing '/', '.', a blank or a byte above ASCII
// never builds a path.
bool IsListName(std::string_view type) {
  if (type.empty()) return false;
  for (char c : type) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) return false;
  }
  return true;
}

// Counters are not touched here; only the entries, count, saved kind and loaded type are reset.
void ClearList(ExchangeList& list) {
  for (ExchangeEntry& entry : list.Entries) entry = ExchangeEntry{};
  list.ListCount = 0;
  list.SavedKind = kExchangeList;
  list.LoadedType.clear();
}

}  // namespace

std::string ExchangeListPath(std::string_view homeDirectory, std::string_view type) {
  if (!IsListName(type)) return {};
  std::string path(homeDirectory);
  path += "/DATABASE/MV";
  path += type;
  path += ".VOE";
  return path;
}

ExchangeKind DecideExchangeKind(platform::Disk& disk, std::string_view homeDirectory,
                                std::string_view type) {
  for (size_t i = 0; i < kBuiltInKinds.size(); ++i) {
    if (type == kBuiltInKinds[i]) return static_cast<ExchangeKind>(i + 1);
  }
  const std::string path = ExchangeListPath(homeDirectory, type);
  if (!path.empty() && disk.KindOf(path) == platform::EntryKind::kFile) return kExchangeList;
  return kExchangeFreeText;
}

bool ReadExchangeList(std::string_view bytes, ExchangeList& list, ExchangeKind& kind) {
  ClearList(list);
  kind = kExchangeList;
  // Integer division drops a partial trailing record: 43 bytes give 5 records.
  const size_t records = bytes.size() / kExchangeRecordSize;
  if (records < kMinRecords || records > kMaxRecords) return false;
  for (size_t i = 0; i < records; ++i) {
    const std::string_view record = bytes.substr(i * kExchangeRecordSize, kExchangeRecordSize);
    // Byte 0 is the text length, capped at kExchangeWidth so that a length byte of 9 still takes
    // only the record's own text bytes; byte 7 is the number.
    const size_t length = std::min<size_t>(static_cast<uint8_t>(record[0]), kExchangeWidth);
    ExchangeEntry& entry = list.Entries[i];
    entry.Text = record.substr(1, length);
    entry.Limit = static_cast<uint8_t>(record[7]);
  }
  // The header's number becomes the kind, so a list file can choose any kind.
  kind = list.Entries[0].Limit;
  list.SavedKind = kind;
  list.ListCount = static_cast<uint16_t>(records - 1);
  return true;
}

void LoadExchangeList(platform::Disk& disk, std::string_view homeDirectory, std::string_view type,
                      ExchangeList& list, ExchangeKind& kind) {
  // An empty LoadedType never matches, so the first load always reads. The cache key is the type
  // name alone: a changed file or home directory under the same name is not read again.
  if (!list.LoadedType.empty() && list.LoadedType == type) {
    kind = list.SavedKind;
    return;
  }
  // Only the sizes of a list are read; a bigger file is not a list.
  std::string bytes;
  const std::string path = ExchangeListPath(homeDirectory, type);
  const int64_t size = path.empty() ? -1 : disk.SizeOf(path);
  // The limit is 501 records * 8 + 7 = 4015 bytes, the largest size that still holds 501 whole
  // records. A bigger file, a missing file or a failed read leaves the bytes empty, so the list is
  // cleared with kind 0.
  if (size >= 0 && static_cast<uint64_t>(size) <= kMaxRecords * kExchangeRecordSize + 7) {
    bytes = disk.ReadWhole(path).value_or("");
  }
  // On failure LoadedType stays empty from ClearList, so the next call tries the file again.
  if (ReadExchangeList(bytes, list, kind)) list.LoadedType = type;
}

int FindExchange(const ExchangeList& list, ExchangeKind kind, std::string_view x,
                 bool insertOptionalExchange) {
  if (list.Entries[0].Text.empty() || kind != kExchangeList) return -1;
  if (x.empty() && !insertOptionalExchange) return -1;
  // Bisection over 1..ListCount relies on the entries being in ascending byte order. For the list
  // A01, B22, C03, Z99 and x = "B22": lo = 1, hi = 4, mid = 2, which matches, so the result is 2.
  int lo = 1, hi = list.ListCount;
  while (hi >= lo) {
    const int mid = (lo + hi) / 2;
    const int order = x.compare(list.Entries[static_cast<size_t>(mid)].Text.view());
    if (order == 0) return mid;
    if (order > 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // 0 also covers an empty x when an exchange must be entered, since the empty text sorts before
  // every entry.
  return 0;
}

}  // namespace core
