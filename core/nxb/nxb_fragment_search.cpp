#include "core/nxb/nxb_fragment_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace core {
namespace {

// Sixteen bytes as one value: GCC and clang turn the operations on it into SIMD
// instructions of whatever machine they build for, with no intrinsics of one CPU.
using Lanes = unsigned char __attribute__((vector_size(16)));

Lanes Load(const unsigned char* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Positions matching the needle's first byte at p and its last byte at p + span, as
// nonzero lanes.
auto Candidates(const unsigned char* p, size_t span, Lanes first, Lanes last) {
  return (Load(p) == first) & (Load(p + span) == last);
}

template <typename Mask>
bool AnyLane(Mask v) {
  uint64_t words[2];
  std::memcpy(words, &v, sizeof words);
  return (words[0] | words[1]) != 0;
}

// The text of the field at offset of one record, by its length byte.
std::string_view FieldText(std::string_view record, int offset, int capacity) {
  size_t length = std::min<size_t>(static_cast<unsigned char>(record[offset]), capacity);
  return record.substr(offset + 1, length);
}

bool RecordHolds(std::string_view record, std::string_view fragment) {
  return FieldText(record, kNxbCallOffset, kNxbCallLength).find(fragment) !=
             std::string_view::npos ||
         FieldText(record, kNxbWwl1Offset, kNxbWwlLength).find(fragment) !=
             std::string_view::npos ||
         FieldText(record, kNxbWwl2Offset, kNxbWwlLength).find(fragment) != std::string_view::npos;
}

// Search in pieces of this size, so that a key press is noticed within a millisecond.
constexpr size_t kPieceBytes = size_t{1} << 20;

}  // namespace

size_t NxbFindBytes(std::string_view haystack, std::string_view needle, size_t from) {
  const size_t n = needle.size();
  if (from > haystack.size()) return std::string_view::npos;
  if (n == 0) return from;
  if (haystack.size() - from < n) return std::string_view::npos;
  const auto* p = reinterpret_cast<const unsigned char*>(haystack.data());
  const auto* q = reinterpret_cast<const unsigned char*>(needle.data());
  const size_t span = n - 1;
  const size_t end = haystack.size() - span;  // candidate starts lie below end
  const Lanes zero{};
  const Lanes first = zero + q[0];
  const Lanes last = zero + q[span];
  size_t i = from;
  for (; i + 32 <= end; i += 32) {
    auto c0 = Candidates(p + i, span, first, last);
    auto c1 = Candidates(p + i + 16, span, first, last);
    if (!AnyLane(c0 | c1)) continue;
    for (size_t lane = 0; lane < 32; ++lane) {
      if ((lane < 16 ? c0[lane] : c1[lane - 16]) != 0 && std::memcmp(p + i + lane, q, n) == 0) {
        return i + lane;
      }
    }
  }
  for (; i < end; ++i) {
    if (p[i] == q[0] && p[i + span] == q[span] && std::memcmp(p + i, q, n) == 0) return i;
  }
  return std::string_view::npos;
}

NxbFragmentMatches NxbFindFragment(const NxbDatabase& db, std::string_view fragment,
                                   size_t maxMatches, const std::function<bool()>& stopRequested) {
  NxbFragmentMatches result;
  if (fragment.empty() || maxMatches == 0) return result;
  const std::string_view bytes = db.Bytes();
  // One pass over the bytes finds where the fragment occurs at all; only the records
  // holding such a place are then checked field by field (a place may straddle two
  // fields, or lie in the unused bytes after a text). After a record is checked the
  // search goes on at the next record, since that record's own places are settled.
  size_t at = 0;
  size_t askAt = 0;
  while (at < bytes.size()) {
    if (at >= askAt) {
      if (stopRequested && stopRequested()) {
        result.Stopped = true;
        return result;
      }
      askAt = at + kPieceBytes;
    }
    // Places that start before askAt; the fragment may run past it.
    size_t limit = std::min(bytes.size(), askAt + fragment.size() - 1);
    size_t hit = NxbFindBytes(bytes.substr(0, limit), fragment, at);
    if (hit == std::string_view::npos) {
      at = askAt;
      continue;
    }
    size_t start = hit - hit % kNxbRecordSize;
    std::string_view record = bytes.substr(start, kNxbRecordSize);
    if (RecordHolds(record, fragment)) {
      result.Records.push_back(DecodeNxbRecord(record));
      if (result.Records.size() >= maxMatches) return result;
    }
    at = start + kNxbRecordSize;
  }
  return result;
}

}  // namespace core
