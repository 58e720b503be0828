#include "logger/interpret/new_multipliers.h"

#include <algorithm>
#include <string>

#include "core/geography/dxcc_database.h"
#include "core/model/exchange_kind.h"
#include "logger/entry/entry_rows.h"
#include "screen/window.h"

namespace logger {
namespace {

struct SearchResult {
  bool found = false;
  int probe = 1;  ///< the last position probed; 1 when the list is empty
};

/// Bisection for key among entries 1..count: the lower bound moves past a smaller
/// entry, the upper bound below a greater one, equality stops.
template <size_t N, typename KeyOf>
SearchResult Search(const std::array<uint16_t, N>& qsos, int count, std::string_view key,
                    KeyOf keyOf) {
  SearchResult r;
  int low = 1, high = std::min(count, static_cast<int>(N) - 1);
  while (low <= high) {
    r.probe = (low + high) / 2;
    const int order = keyOf(qsos[static_cast<size_t>(r.probe)]).compare(key);
    if (order == 0) {
      r.found = true;
      return r;
    }
    if (order < 0) {
      low = r.probe + 1;
    } else {
      high = r.probe - 1;
    }
  }
  return r;
}

/// Puts qso in at the place that keeps the order: the probe position, or one further up
/// when the entry there sorts before the new key. False when the key is already listed
/// or the list is full.
template <size_t N, typename KeyOf, typename Count>
bool Insert(std::array<uint16_t, N>& qsos, Count& count, std::string_view key, int qso,
            KeyOf keyOf) {
  const SearchResult r = Search(qsos, count, key, keyOf);
  if (r.found || static_cast<size_t>(count) + 1 >= N) return false;
  int p = r.probe;
  if (p <= count && keyOf(qsos[static_cast<size_t>(p)]).compare(key) < 0) ++p;
  std::copy_backward(qsos.begin() + p, qsos.begin() + count + 1, qsos.begin() + count + 2);
  qsos[static_cast<size_t>(p)] = static_cast<uint16_t>(qso);
  ++count;
  return true;
}

/// A mark on the heading row: "!" or "?" blinking in the current colour, or a blank.
void ShowMark(BandSession& s, int column, char mark) {
  screen::Screen& scr = s.run.screen;
  const uint8_t attr = scr.state.attr;
  if (mark != ' ') scr.state.attr = static_cast<uint8_t>(attr | 0x80);
  screen::WriteAt(scr, column, kHeadingRow, std::string(1, mark));
  scr.state.attr = attr;
}

// The keys: DXCC entities in the order of their names, as the full re-check sorts them
// (the database's names ascend with the entity numbers, so this is number order too);
// squares by the first four locator characters; exchanges by their text.
std::string_view SquareOf(std::string_view wwl) { return wwl.substr(0, 4); }

}  // namespace

int ExchangeMarkColumn(const BandSession& s) {
  return 51 + static_cast<int>(s.defaults.OptionalExchangeType.size());
}

int CheckNewDxcc(BandSession& s, int entity) {
  if (entity == 0) {
    ShowMark(s, kDxccMarkColumn, '?');
    return 0;
  }
  const core::BandLog& log = s.log;
  const std::string name = core::DxccName(s.run.dxcc, entity);
  const SearchResult r = Search(log.NewDxccQsos, log.DxccCount, name, [&](uint16_t q) {
    return core::DxccName(s.run.dxcc, log.Qso(q).Dxcc);
  });
  ShowMark(s, kDxccMarkColumn, r.found ? ' ' : '!');
  return r.found ? 0 : r.probe;
}

void CountNewDxcc(BandSession& s, int position) {
  core::BandLog& log = s.log;
  const int stored = log.QsoCount;
  if (position <= 0 || log.Qso(stored).Dxcc == 0) return;
  // The search is made again: an edit may have re-sorted the list since the check.
  const std::string name = core::DxccName(s.run.dxcc, log.Qso(stored).Dxcc);
  Insert(log.NewDxccQsos, log.DxccCount, name, stored,
         [&](uint16_t q) { return core::DxccName(s.run.dxcc, log.Qso(q).Dxcc); });
}

int CheckNewSquare(BandSession& s, std::string_view locator) {
  if (locator.empty()) {
    ShowMark(s, kSquareMarkColumn, ' ');
    return 0;
  }
  const core::BandLog& log = s.log;
  const SearchResult r = Search(log.NewSquareQsos, log.SquareCount, SquareOf(locator),
                                [&](uint16_t q) { return SquareOf(log.Qso(q).Wwl.view()); });
  ShowMark(s, kSquareMarkColumn, r.found ? ' ' : '!');
  return r.found ? 0 : r.probe;
}

void CountNewSquare(BandSession& s, int position) {
  core::BandLog& log = s.log;
  const int stored = log.QsoCount;
  const std::string_view wwl = log.Qso(stored).Wwl.view();
  if (position <= 0 || wwl.empty()) return;
  Insert(log.NewSquareQsos, log.SquareCount, SquareOf(wwl), stored,
         [&](uint16_t q) { return SquareOf(log.Qso(q).Wwl.view()); });
}

namespace {

/// The list entry of an exchange that still counts as a multiplier (counted fewer
/// times than its limit), or 0.
int CountingListEntry(const BandSession& s, std::string_view exchange) {
  const core::BandLog& log = s.log;
  if (log.ExchangeKind != core::kExchangeList) return 0;
  const int e = core::FindExchange(log.ExchangeList, log.ExchangeKind, exchange,
                                   s.defaults.InsertOptionalExchange);
  if (e <= 0) return 0;
  const auto i = static_cast<size_t>(e);
  return log.ExchangeList.Counters[i] < log.ExchangeList.Entries[i].Limit ? e : 0;
}

}  // namespace

int CheckNewExchange(BandSession& s, std::string_view exchange) {
  const int column = ExchangeMarkColumn(s);
  if (exchange.empty()) {
    ShowMark(s, column, ' ');
    return 0;
  }
  const core::BandLog& log = s.log;
  const SearchResult r = Search(log.NewExchangeQsos, log.ExchangeCount, exchange,
                                [&](uint16_t q) { return log.Qso(q).OptionalExchange.view(); });
  if (!r.found) {
    ShowMark(s, column, '!');
    return r.probe;
  }
  ShowMark(s, column, CountingListEntry(s, exchange) > 0 ? '!' : ' ');
  return 0;
}

void CountNewExchange(BandSession& s, int position) {
  core::BandLog& log = s.log;
  const int stored = log.QsoCount;
  const std::string_view exchange = log.Qso(stored).OptionalExchange.view();
  if (position > 0 && !exchange.empty()) {
    Insert(log.NewExchangeQsos, log.ExchangeCount, exchange, stored,
           [&](uint16_t q) { return log.Qso(q).OptionalExchange.view(); });
  }
  if (log.ExchangeKind != core::kExchangeList) {
    log.ExchangeMultiplierCount = log.ExchangeCount;
    return;
  }
  const int e = CountingListEntry(s, exchange);
  if (e > 0) {
    ++log.ExchangeList.Counters[static_cast<size_t>(e)];
    ++log.ExchangeMultiplierCount;
  }
}

}  // namespace logger
