#pragma once
#include <string_view>

#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"

namespace core {

/// The home-call part of a QSO's callsign given by its RawCallSpan; empty
/// when the span is 0.
std::string_view RawCallOf(const QsoRecord& qso);

/// Whether a logged QSO other than `slot` has the raw callsign (never for an
/// empty one).
bool OtherQsoHasRawCall(const BandLog& log, int slot, std::string_view raw);

/// Marks duplicates among QSOs 1..n: QSOs with the same raw callsign are
/// compared in order of callsign and QSO number; of two the complete one (the
/// earlier when both are) stays and the other gets status D and 0 points.
/// Rovers ("/R") are duplicates only from the same locator.
void MarkDuplicates(BandLog& log, const TestDefaults& defaults, int n);

/// DxccCount and NewDxccQsos: the different entities among valid QSOs, each
/// with the lowest-numbered QSO that worked it, in order of entity name.
void CountDxccs(BandLog& log, const DxccDatabase& dxcc, int n);

/// ExchangeCount and NewExchangeQsos likewise for the optional exchange, and
/// ExchangeMultiplierCount: the count itself for a built-in kind; for an
/// exchange list the sum of the per-entry counters, each counting the QSOs
/// with that entry up to the entry's limit.
void CountExchanges(BandLog& log, const TestDefaults& defaults, int n);

/// SquareCount and NewSquareQsos: the different large squares (first four
/// locator characters) among valid QSOs.
void CountSquares(BandLog& log, int n);

/// The whole re-check after a load: duplicates, DXCCs, then exchanges when
/// there is an exchange and squares when locators are used.
void RecheckBandLog(BandLog& log, const TestDefaults& defaults, const DxccDatabase& dxcc, int n);

}  // namespace core
