#include "core/geography/dxcc_lookup.h"

#include <algorithm>

#include "core/geography/callsign_check.h"

namespace core {

namespace {

constexpr size_t kMaxPrefixText = 6;
constexpr size_t kMaxRawCall = 7;

// Bisects the ascending prefix table for key; its index, or 0.
int BisectPrefix(const DxccDatabase& db, std::string_view key) {
  int lo = 1;
  int hi = db.PrefixCount;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int order = key.compare(db.Prefixes[static_cast<size_t>(mid)]);
    if (order == 0) return mid;
    if (order > 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return 0;
}

int16_t EntityOf(const DxccDatabase& db, int index) {
  return index == 0 ? int16_t{0} : db.PrefixEntities[static_cast<size_t>(index)];
}

// Whether text, all of it, is a prefix of the table.
bool IsWholePrefix(const DxccDatabase& db, std::string_view text, int& index) {
  index = FindPrefix(db, text);
  return index != 0 && db.Prefixes[static_cast<size_t>(index)] == text;
}

}  // namespace

int FindPrefix(const DxccDatabase& db, std::string_view text, char district) {
  std::string t(text.substr(0, kMaxRawCall));
  const size_t length = std::min(t.size(), kMaxPrefixText);
  if (district != ' ') {
    for (size_t i = length; i >= 1; --i) {
      if (t[i - 1] < ':') {
        t[i - 1] = district;
        break;
      }
    }
  }
  for (size_t k = length; k >= 1; --k) {
    const int index = BisectPrefix(db, std::string_view(t).substr(0, k));
    if (index != 0) return index;
  }
  return 0;
}

CallsignLookup LookupCallsign(const DxccDatabase& db, std::string_view callsign) {
  CallsignLookup result;
  callsign = callsign.substr(0, 14);
  if (callsign == "ERROR" || callsign.size() < 2) return result;
  const std::string s = StripCallSuffix(callsign);
  const std::string_view sv(s);

  std::string_view raw;  // the home call, a piece of s
  const size_t slash = sv.find('/');
  if (slash == std::string_view::npos) {
    raw = sv.substr(0, kMaxRawCall);
    result.Dxcc = EntityOf(db, FindPrefix(db, raw));
  } else if (slash + 2 == sv.size() && sv[slash + 1] >= '0' && sv[slash + 1] <= '9') {
    const std::string_view base = sv.substr(0, slash);
    raw = base.substr(0, kMaxRawCall);
    result.Dxcc = EntityOf(db, FindPrefix(db, base, sv[slash + 1]));
    if (result.Dxcc == 0) result.Dxcc = EntityOf(db, FindPrefix(db, base));
  } else {
    // The part behind the first "/" ends at the next "/": the home call of DL/OZ1ABC/3 is
    // OZ1ABC, not OZ1ABC/.
    const size_t bStart = slash + 1;
    const size_t bEnd = sv.find('/', bStart);
    const std::string_view a = sv.substr(0, std::min(slash, kMaxRawCall));
    const std::string_view b = sv.substr(
        bStart,
        std::min((bEnd == std::string_view::npos ? sv.size() : bEnd) - bStart, kMaxRawCall));
    auto shortened = [](std::string_view p) { return p.empty() ? p : p.substr(0, p.size() - 1); };
    const bool aFirst = a.size() <= b.size();
    const std::string_view first = aFirst ? a : b;
    const std::string_view other = aFirst ? b : a;
    int index = 0;
    // Each try: the text looked up, whether it must be a whole prefix, and the home call.
    // A whole prefix on either side wins over a mere prefix match; when only the other
    // part matches, the part before "/" is taken as the home call.
    struct Try {
      std::string_view text;
      bool whole;
      std::string_view raw;
    };
    const Try tries[] = {
        {a, true, b},          {b, true, a},      {shortened(a), true, b}, {shortened(b), true, a},
        {first, false, other}, {other, false, a},
    };
    raw = a;
    for (const Try& t : tries) {
      const bool found =
          t.whole ? IsWholePrefix(db, t.text, index) : (index = FindPrefix(db, t.text)) != 0;
      if (found) {
        result.Dxcc = EntityOf(db, index);
        raw = t.raw;
        break;
      }
    }
  }
  if (!raw.empty()) {
    const auto start = static_cast<size_t>(raw.data() - sv.data());
    result.RawCallSpan = static_cast<uint8_t>((start + 1) * 10 + raw.size());
  }
  return result;
}

std::string RawCallsign(std::string_view callsign, uint8_t rawCallSpan) {
  const size_t position = rawCallSpan / 10;
  const size_t length = rawCallSpan % 10;
  if (position < 1 || position > callsign.size()) return {};
  return std::string(callsign.substr(position - 1, length));
}

}  // namespace core
