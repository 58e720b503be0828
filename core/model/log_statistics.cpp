/*
 * Gathers the figures of slots 1..n, counting only valid QSOs that carry a callsign. Maps keyed by
 * (date, hour), entity name and large square give the orders: hours by time and squares by name.
 * Entities are then stably sorted by count, which keeps name order among ties. The QSOs with a
 * valid locator are stably sorted by distance and cut to ten.
 */
#include "core/model/log_statistics.h"

#include <algorithm>
#include <map>

#include "core/geography/locator.h"

namespace core {

LogStatistics ComputeLogStatistics(const BandLog& log, const DxccDatabase& dxcc, int n) {
  LogStatistics st;
  std::map<std::pair<int32_t, int>, HourFigure> hours;
  std::map<std::string, int> entities;
  std::map<std::string, int> squares;
  // The second bound keeps n from reading past the stored slots.
  for (int slot = 1; slot <= n && slot < static_cast<int>(log.Qsos.size()); ++slot) {
    const QsoRecord& q = log.Qso(slot);
    if (q.IsRemoved() || q.Callsign.empty() || q.Status() != 'V') continue;
    ++st.qsos;
    st.points += q.QsoPoints;
    HourFigure& h = hours[{q.Date, q.Time / 100}];
    h.date = q.Date;
    h.hour = q.Time / 100;
    ++h.qsos;
    h.points += q.QsoPoints;
    const bool known = q.Dxcc > 0 && q.Dxcc <= dxcc.EntityCount;
    ++entities[known ? dxcc.EntityNames[static_cast<size_t>(q.Dxcc)] : "?"];
    const std::string wwl = q.Wwl.str();
    // A QSO with an invalid locator still counts in the totals, the hours and the entities, but
    // not in the squares, sectors or longest.
    if (!IsValidWwl('S', wwl)) continue;
    ++squares[wwl.substr(0, 4)];
    // The bearing is brought into 0..359 first: -30 becomes 330, which is sector 11.
    ++st.sectors[static_cast<size_t>((q.Bearing % 360 + 360) % 360 / 30)];
    st.longest.push_back({slot, q.Km, q.Callsign.str(), wwl});
  }
  for (const auto& [key, h] : hours) st.hours.push_back(h);
  for (const auto& [name, count] : entities) st.entities.push_back({name, count});
  std::stable_sort(st.entities.begin(), st.entities.end(),
                   [](const CountFigure& a, const CountFigure& b) { return a.qsos > b.qsos; });
  for (const auto& [name, count] : squares) st.squares.push_back({name, count});
  std::stable_sort(st.longest.begin(), st.longest.end(),
                   [](const LongQso& a, const LongQso& b) { return a.km > b.km; });
  if (st.longest.size() > 10) st.longest.resize(10);
  return st;
}

}  // namespace core
