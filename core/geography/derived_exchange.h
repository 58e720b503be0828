#pragma once
#include <string>
#include <string_view>

#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/exchange_kind.h"

namespace core {

/// Fills an empty exchange of QSO `slot` from the QSO itself when the kind is
/// a built-in one (1..7): its DXCC name, prefix, raw callsign, the first 2, 4
/// or 6 locator characters, or its transmit mode. Nothing happens for an empty
/// type, for kinds 0 and 255, or when the exchange already holds a text.
void DeriveExchange(const BandLog& log, int slot, ExchangeKind kind, std::string_view exchangeType,
                    bool insertOptionalExchange, const DxccDatabase& dxcc, ExchangeText& exchange);

/// The prefix of a callsign: up to and including its last digit; a two-letter
/// remainder gets a "0" (PA gives PA0, RAEM gives RA0).
std::string CallPrefix(std::string_view text);

/// The prefix of the QSO's callsign with "/" forms resolved: PA3ABC/5 gives
/// PA5, DL/PA3ABC gives DL0, DL7/PA3ABC gives DL7 (at most 6 characters).
std::string ExchangePrefix(const QsoRecord& qso);

/// The transmit half of the QSO's mode: "SSB", "CW", "AM", "FM", "RTTY",
/// "ATV", "SSTV"; empty for mode 0.
std::string ModeExchangeText(const QsoRecord& qso);

/// The raw (home) callsign that the DXCC lookup finds in a callsign, at most
/// 7 characters.
std::string RawCallText(const DxccDatabase& dxcc, std::string_view callsign);

}  // namespace core
