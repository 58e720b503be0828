#include "logger/edit/save_qso_edit.h"

#include <string>

#include "core/geography/derived_exchange.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/recheck.h"
#include "core/model/rst.h"
#include "core/model/scoring.h"
#include "logger/entry/log_saving.h"
#include "logger/entry/store_qso.h"
#include "logger/interpret/worked_before.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int32_t kOnlyQsoDate = 19800101;

/// The operator of the QSO: the first entry of the operator list that holds
/// the text or is free (a free one takes it); with all ten taken by others
/// the QSO keeps its operator.
void TakeOperator(core::BandLog& log, core::QsoRecord& q, const std::string& call) {
  for (int i = 0; i < core::kOperatorCount; ++i) {
    core::OperatorText& entry = log.Operators[static_cast<size_t>(i)];
    if (entry.empty()) entry = call;
    if (entry.view() == call) {
      q.SetOperatorIndex(i);
      return;
    }
  }
}

/// An error QSO keeps its place in time and its sent number; everything it
/// was logged with goes.
void MakeErrorQso(core::BandLog& log, int b) {
  core::QsoRecord& q = log.Qso(b);
  if (q.Date == 0 || q.Time == 0) {
    const int n = log.QsoCount - 1;
    if (b > 1 || n > 1) {
      const core::QsoRecord& other = log.Qso(b > 1 ? b - 1 : 2);
      q.Date = other.Date;
      q.Time = other.Time;
    } else {
      q.Date = kOnlyQsoDate;
      q.Time = 0;
    }
  }
  q.SetCallsign(core::kErrorCall);
  q.Dxcc = 0;
  q.RawCallSpan = 0;
  q.RstSent = 0;
  q.RstReceived = 0;
  q.QsoNoReceived = 0;
  q.OptionalExchange = "";
  q.Wwl = "";
  q.Km = 0;
  q.Bearing = 0;
  q.SetMode(core::kModeNone);
  q.SetQslMark(' ');
  q.SetRover(false);
  q.SetStatus('E');
  q.SetWwlConverted(false);
}

/// The QSO rewritten from the form: callsign and its lookup, reports,
/// exchanges in use, distance, status and points, derived exchange, QSL mark.
void WriteQso(BandSession& s, int b, const QsoEditValues& v, const std::string& wwl,
              bool converted) {
  core::BandLog& log = s.log;
  const core::TestDefaults& d = s.defaults;
  core::QsoRecord& q = log.Qso(b);
  q.Date = text::TextToNumber(v.Date, 0, 99999999, q.Date);
  q.Time = static_cast<int16_t>(text::TextToNumber(v.Time, 0, 2359, q.Time));
  q.SetCallsign(v.Callsign);
  const core::CallsignLookup lookup = core::LookupCallsign(s.run.dxcc, v.Callsign);
  q.Dxcc = lookup.Dxcc;
  q.RawCallSpan = lookup.RawCallSpan;
  q.RstSent = core::ParseRst(v.RstSent);
  q.RstReceived = core::ParseRst(v.RstReceived);
  q.SetMode(core::AutoMode(q, v.Mode));
  if (d.QSOUsed > 0) {
    q.QsoNoReceived =
        static_cast<int16_t>(text::TextToNumber(v.Serial, 0, core::kMaxSerialReceived, 0));
  }
  if (!d.OptionalExchangeType.empty()) q.OptionalExchange = v.Exchange;
  if (d.WWLUsed > 0) q.Wwl = wwl;
  q.SetWwlConverted(converted);
  // An exchange that follows from the QSO follows its new callsign or locator.
  if (log.ExchangeKind >= 1 && log.ExchangeKind <= 200) {
    q.OptionalExchange = "";
    core::DeriveExchange(log, b, log.ExchangeKind, d.OptionalExchangeType, d.InsertOptionalExchange,
                         s.run.dxcc, q.OptionalExchange);
  }
  const double km = SetQsoDistance(s, q);
  q.SetQslMark(v.Qsl);
  if (core::IsComplete(log, d, b)) {
    q.SetStatus('V');
    q.QsoPoints = QsoPointsAt(s, b, km);
  } else {
    q.SetStatus('I');
    q.SetQslMark(' ');
  }
}

/// The duplicates of a callsign count again until the re-check finds which
/// of them is the duplicate now: marking only ever adds duplicates, so
/// without this a QSO whose twin was corrected away, or made incomplete,
/// would stay at 0 points.
void FreeDuplicatesOf(BandSession& s, std::string_view raw) {
  if (raw.empty()) return;
  for (int i = 1; i < s.log.QsoCount; ++i) {
    core::QsoRecord& q = s.log.Qso(i);
    if (q.Status() != 'D' || core::RawCallOf(q) != raw) continue;
    if (!core::IsComplete(s.log, s.defaults, i)) continue;
    q.SetStatus('V');
    q.QsoPoints = QsoPointsAt(s, i, SetQsoDistance(s, q));
  }
}

/// The duplicate marks and multiplier lists after the edit of QSO b: all of
/// them when its callsign's standing may have changed, else only the list
/// its changed exchange or locator belongs to.
void RecheckAfterEdit(BandSession& s, int b, const core::QsoRecord& old) {
  core::BandLog& log = s.log;
  const core::QsoRecord& q = log.Qso(b);
  const int n = log.QsoCount - 1;
  const std::string_view oldRaw = core::RawCallOf(old);
  const std::string_view raw = core::RawCallOf(q);
  const bool exchanges = !s.defaults.OptionalExchangeType.empty();
  const bool squares = s.defaults.WWLUsed > 0;
  const bool full = raw != oldRaw || q.Dxcc != old.Dxcc || core::OtherQsoHasRawCall(log, b, raw) ||
                    q.Status() != old.Status();
  const bool exchangeChanged = q.OptionalExchange != old.OptionalExchange;
  const bool wwlChanged = q.Wwl != old.Wwl;
  if (!full && !(exchanges && exchangeChanged) && !(squares && wwlChanged)) return;

  screen::ScreenCopy copy = screen::SaveScreen(s.run.screen);
  screen::StatusBox(s.run.screen, "Sorting and checking data");
  if (full) {
    FreeDuplicatesOf(s, oldRaw);
    FreeDuplicatesOf(s, raw);
    core::MarkDuplicates(log, s.defaults, n);
    core::CountDxccs(log, s.run.dxcc, n);
    if (exchanges) core::CountExchanges(log, s.defaults, n);
    if (squares) core::CountSquares(log, n);
    BuildCallOrder(s, n);
  } else {
    if (exchanges && exchangeChanged) core::CountExchanges(log, s.defaults, n);
    if (squares && wwlChanged) core::CountSquares(log, n);
  }
  screen::RestoreScreen(s.run.screen, copy);
}

}  // namespace

bool SaveQsoEdit(BandSession& s, int b, const QsoEditValues& logged, const QsoEditValues& edited) {
  const QsoEditValues before = Normalised(logged);
  const QsoEditValues v = Normalised(edited);
  if (v == before) return false;

  core::BandLog& log = s.log;
  core::QsoRecord& q = log.Qso(b);
  const core::QsoRecord old = q;

  if (v.Operator != before.Operator) TakeOperator(log, q, v.Operator);

  std::string wwl = v.Wwl;
  bool converted = false;
  if (s.defaults.ShortToNormal && wwl.size() == 4) {
    wwl = core::ClosestNormalWwl(log.OwnPosition, wwl);
    converted = true;
  }

  if (v.Callsign.find(core::kErrorCall) != std::string::npos) {
    MakeErrorQso(log, b);
  } else {
    WriteQso(s, b, v, wwl, converted);
  }

  RecheckAfterEdit(s, b, old);
  const core::LongestQsoResult odx = core::LongestQso(log, s.defaults);
  s.OdxKm = static_cast<uint16_t>(odx.km);
  s.OdxQso = static_cast<uint16_t>(odx.slot);

  if (b == 1 && q.Date != old.Date && s.run.setupComponent != nullptr) {
    s.run.setupComponent->FirstQsoDated(q.Date);
  }
  s.entry.Unsaved = true;
  SaveWholeLog(s);
  PrintQso(s, b, "--- Edited QSO ---");
  return true;
}

}  // namespace logger
