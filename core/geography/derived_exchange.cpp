/*
 * Derives exchange texts from what a QSO already holds. DeriveExchange picks a value by exchange
 * kind: the DXCC name, ExchangePrefix (which reduces the callsign with CallPrefix), the raw call,
 * part of the locator or the mode text. The value is cut to the exchange width and stored only
 * when FindExchange returns nonzero for it.
 */
#include "core/geography/derived_exchange.h"

#include "core/geography/callsign_check.h"
#include "core/geography/dxcc_lookup.h"
#include "core/model/mode_name.h"
#include "core/model/recheck.h"

namespace core {

namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The part before the first "/" (empty when there is none).
std::string_view BeforeSlash(std::string_view s) {
  const size_t slash = s.find('/');
  return slash == std::string_view::npos ? std::string_view() : s.substr(0, slash);
}

}  // namespace

std::string CallPrefix(std::string_view text) {
  // After the cut to callsign width, trailing letters are dropped while more than two characters
  // remain: RAEM loses M and then E and stops at RA, and G4ABC stops at G4.
  text = text.substr(0, kCallsignWidth);
  while (text.size() > 2 && IsLetter(text.back())) text.remove_suffix(1);
  std::string prefix(text);
  // Only a two-character remainder ending in a letter gets the district 0, so RA gives RA0 while
  // G4 stays G4.
  if (prefix.size() == 2 && IsLetter(prefix[1])) prefix += '0';
  return prefix;
}

std::string ExchangePrefix(const QsoRecord& qso) {
  const std::string s = StripCallSuffix(qso.Callsign);
  const std::string_view raw = RawCallOf(qso).substr(0, 6);
  std::string prefix;
  // Equal means the stripped callsign is just its home call: PA3ABC/P strips to PA3ABC.
  if (s == raw) {
    prefix = CallPrefix(s);
  } else if (std::string_view(s).starts_with(raw)) {
    // The extra part follows the home call: a district digit or a foreign prefix.
    const size_t n = s.size();
    if (n >= 2 && s[n - 2] == '/' && IsDigit(s[n - 1])) {
      prefix = CallPrefix(BeforeSlash(s));
      // PA3ABC/5 gives PA3 and then PA5, because the district digit replaces the prefix's last
      // character.
      if (!prefix.empty()) prefix.back() = s[n - 1];
    } else {
      const size_t slash = s.find('/');
      prefix =
          CallPrefix(std::string_view(s).substr(slash == std::string::npos ? 0 : slash + 1, 6));
    }
  } else {
    // Here the home call does not start the callsign, so the part before "/" is the prefix:
    // DL/PA3ABC gives DL0.
    prefix = CallPrefix(BeforeSlash(s));
  }
  return prefix.substr(0, kExchangeWidth);
}

std::string ModeExchangeText(const QsoRecord& qso) {
  return std::string(TransmitModeName(qso.Mode()));
}

std::string RawCallText(const DxccDatabase& dxcc, std::string_view callsign) {
  callsign = callsign.substr(0, kCallsignWidth);
  const CallsignLookup found = LookupCallsign(dxcc, callsign);
  return RawCallsign(callsign, found.RawCallSpan).substr(0, 7);
}

void DeriveExchange(const BandLog& log, int slot, ExchangeKind kind, std::string_view exchangeType,
                    bool insertOptionalExchange, const DxccDatabase& dxcc, ExchangeText& exchange) {
  if (exchangeType.empty() || kind == kExchangeList || kind == kExchangeFreeText) return;
  if (!exchange.empty()) return;
  const QsoRecord& qso = log.Qso(slot);
  const std::string_view wwl = qso.Wwl;
  std::string value;
  switch (kind) {
    case kExchangeDxcc:
      value = DxccName(dxcc, qso.Dxcc);
      break;
    case kExchangePrefix:
      value = ExchangePrefix(qso);
      break;
    case kExchangeRawCall:
      value = RawCallOf(qso);
      break;
    case kExchangeMWwl:
      value = wwl.substr(0, 2);
      break;
    case kExchangeSWwl:
      value = wwl.substr(0, 4);
      break;
    case kExchangeNWwl:
      value = wwl.substr(0, 6);
      break;
    case kExchangeMode:
      value = ModeExchangeText(qso);
      break;
    default:
      break;
  }
  value.resize(std::min(value.size(), kExchangeWidth));
  // When FindExchange returns 0 for a value, the value is dropped and the exchange stays empty.
  if (FindExchange(log.ExchangeList, kind, value, insertOptionalExchange) == 0) return;
  exchange = value;
}

}  // namespace core
