#include "core/model/recheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/model/exchange_kind.h"
#include "core/model/scoring.h"

namespace core {

namespace {

/// One sort key: a text of at most 16 bytes ending in the QSO number
/// right-aligned in a fixed width. The text is also held as two big-endian
/// words, so that byte order is two integer comparisons and sorting never
/// touches the heap.
struct SortKey {
  uint64_t high;
  uint64_t low;
  uint8_t length;
  uint8_t nameLength;  ///< the part before the number
  uint16_t qso;
  char text[16];

  std::string_view Name() const { return {text, nameLength}; }
};

uint64_t BigEndianWord(const char* bytes) {
  uint64_t word = 0;
  for (int i = 0; i < 8; ++i) word = word << 8 | static_cast<uint8_t>(bytes[i]);
  return word;
}

bool KeyBefore(const SortKey& a, const SortKey& b) {
  // Byte order, the bytes after a text being 0; a key that begins a longer
  // one sorts first.
  if (a.high != b.high) return a.high < b.high;
  if (a.low != b.low) return a.low < b.low;
  return a.length < b.length;
}

SortKey MakeKey(std::string_view name, int qso, int numberWidth) {
  SortKey key{};
  const size_t nameLength = std::min<size_t>(name.size(), sizeof key.text - 6);
  if (nameLength > 0) std::memcpy(key.text, name.data(), nameLength);
  // Right-aligned number, blanks in front.
  char* number = key.text + nameLength;
  std::memset(number, ' ', static_cast<size_t>(numberWidth));
  for (int i = numberWidth - 1, value = qso; i >= 0 && value > 0; --i, value /= 10) {
    number[i] = static_cast<char>('0' + value % 10);
  }
  key.nameLength = static_cast<uint8_t>(nameLength);
  key.length = static_cast<uint8_t>(nameLength + static_cast<size_t>(numberWidth));
  key.qso = static_cast<uint16_t>(qso);
  key.high = BigEndianWord(key.text);
  key.low = BigEndianWord(key.text + 8);
  return key;
}

int Clamp(int n) { return std::clamp(n, 0, kLastQsoSlot); }

/// Sorts the keys and gives the QSO of the first key of each run of equal
/// names, at most `capacity` of them.
std::vector<uint16_t> FirstOfEachName(std::vector<SortKey>& keys, size_t capacity) {
  std::sort(keys.begin(), keys.end(), KeyBefore);
  std::vector<uint16_t> firsts;
  for (size_t i = 0; i < keys.size() && firsts.size() < capacity; ++i) {
    if (i == 0 || keys[i].Name() != keys[i - 1].Name()) firsts.push_back(keys[i].qso);
  }
  return firsts;
}

}  // namespace

std::string_view RawCallOf(const QsoRecord& qso) {
  const size_t position = qso.RawCallSpan / 10;
  const size_t length = qso.RawCallSpan % 10;
  const std::string_view call = qso.Callsign;
  if (position == 0 || position > call.size()) return {};
  return call.substr(position - 1, length);
}

bool OtherQsoHasRawCall(const BandLog& log, int slot, std::string_view raw) {
  if (raw.empty()) return false;
  for (int i = 1; i < log.QsoCount; ++i) {
    if (i != slot && RawCallOf(log.Qso(i)) == raw) return true;
  }
  return false;
}

void MarkDuplicates(BandLog& log, const TestDefaults& defaults, int n) {
  n = Clamp(n);
  if (n == 0) return;
  std::vector<SortKey> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) keys.push_back(MakeKey(RawCallOf(log.Qso(i)), i, 5));
  std::sort(keys.begin(), keys.end(), KeyBefore);

  size_t reference = 0;
  for (size_t k = 1; k < keys.size(); ++k) {
    if (keys[k].Name() != keys[reference].Name()) {
      reference = k;
      continue;
    }
    QsoRecord& r = log.Qso(keys[reference].qso);
    QsoRecord& q = log.Qso(keys[k].qso);
    const bool rover = IsRoverCall(r.Callsign) || IsRoverCall(q.Callsign);
    if (rover && r.Wwl != q.Wwl) {
      reference = k;  // a rover that moved is a new QSO
      continue;
    }
    if (IsComplete(log, defaults, keys[reference].qso) || !IsComplete(log, defaults, keys[k].qso)) {
      q.SetStatus('D');
    } else {
      r.SetStatus('D');
      reference = k;
    }
  }
}

void CountDxccs(BandLog& log, const DxccDatabase& dxcc, int n) {
  log.DxccCount = 0;
  n = Clamp(n);
  // Only valid QSOs with an entity take part, so no other key can form a group.
  std::vector<SortKey> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const QsoRecord& qso = log.Qso(i);
    if (qso.Status() == 'V' && qso.Dxcc != 0)
      keys.push_back(MakeKey(DxccName(dxcc, qso.Dxcc), i, 5));
  }
  const std::vector<uint16_t> firsts = FirstOfEachName(keys, kMaxDxccs);
  std::copy(firsts.begin(), firsts.end(), log.NewDxccQsos.begin() + 1);
  log.DxccCount = static_cast<uint8_t>(firsts.size());
}

void CountExchanges(BandLog& log, const TestDefaults& defaults, int n) {
  if (defaults.OptionalExchangeType.empty()) return;
  log.ExchangeCount = 0;
  n = Clamp(n);
  std::vector<SortKey> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const QsoRecord& qso = log.Qso(i);
    if (qso.Status() == 'V' && !qso.OptionalExchange.empty()) {
      keys.push_back(MakeKey(qso.OptionalExchange, i, 5));
    }
  }
  const std::vector<uint16_t> firsts = FirstOfEachName(keys, kLastQsoSlot);
  std::copy(firsts.begin(), firsts.end(), log.NewExchangeQsos.begin() + 1);
  log.ExchangeCount = static_cast<uint16_t>(firsts.size());

  if (log.ExchangeKind != kExchangeList) {
    log.ExchangeMultiplierCount = log.ExchangeCount;
    return;
  }
  // An exchange list: each entry counts its QSOs up to its limit. The counters
  // are counted afresh, so a second re-check does not count a QSO twice.
  ExchangeList& list = log.ExchangeList;
  list.Counters.fill(0);
  for (int i = 1; i <= n; ++i) {
    const int e = FindExchange(list, log.ExchangeKind, log.Qso(i).OptionalExchange,
                               defaults.InsertOptionalExchange);
    if (e > 0 &&
        list.Counters[static_cast<size_t>(e)] < list.Entries[static_cast<size_t>(e)].Limit) {
      ++list.Counters[static_cast<size_t>(e)];
    }
  }
  int32_t sum = 0;
  for (int e = 1; e <= list.ListCount; ++e) sum += list.Counters[static_cast<size_t>(e)];
  log.ExchangeMultiplierCount = sum;
}

void CountSquares(BandLog& log, int n) {
  log.SquareCount = 0;
  n = Clamp(n);
  std::vector<SortKey> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const QsoRecord& qso = log.Qso(i);
    if (qso.Status() == 'V' && !qso.Wwl.empty()) {
      keys.push_back(MakeKey(qso.Wwl.view().substr(0, 4), i, 4));
    }
  }
  const std::vector<uint16_t> firsts = FirstOfEachName(keys, kMaxSquares);
  std::copy(firsts.begin(), firsts.end(), log.NewSquareQsos.begin() + 1);
  log.SquareCount = static_cast<uint8_t>(firsts.size());
}

void RecheckBandLog(BandLog& log, const TestDefaults& defaults, const DxccDatabase& dxcc, int n) {
  MarkDuplicates(log, defaults, n);
  CountDxccs(log, dxcc, n);
  if (!defaults.OptionalExchangeType.empty()) CountExchanges(log, defaults, n);
  if (defaults.WWLUsed > 0) CountSquares(log, n);
}

}  // namespace core
