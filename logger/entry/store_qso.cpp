#include "logger/entry/store_qso.h"

#include <string>

#include "core/files/data_file_writer.h"
#include "core/geography/derived_exchange.h"
#include "core/geography/locator.h"
#include "core/model/band_table.h"
#include "core/model/qso_line.h"
#include "core/model/recheck.h"
#include "core/model/scoring.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/log_saving.h"
#include "logger/entry/score_refresh.h"
#include "logger/entry/unsaved_exit.h"
#include "logger/interpret/new_multipliers.h"
#include "logger/interpret/worked_before.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"

namespace logger {
namespace {

core::ScoringFactors Factors(const SetupValues& setup) {
  core::ScoringFactors f;
  f.Method9Factor = setup.Method9Factor;
  f.Method10Factor = setup.Method10Factor;
  f.Method11Factor = setup.Method11Factor;
  return f;
}

int32_t QsoPoints(const BandSession& s, int slot) { return QsoPointsAt(s, slot, s.entry.KmReal); }

/// A complete QSO that is not valid as typed (stored as a duplicate): the
/// whole log is checked again, which decides which of the QSOs with its
/// callsign counts.
void RecheckWithStoredQso(BandSession& s, int slot) {
  core::QsoRecord& qso = s.log.Qso(slot);
  screen::ScreenCopy copy = screen::SaveScreen(s.run.screen);
  // The re-check only ever marks duplicates, so the new QSO enters it as
  // valid: when the earlier QSO with its callsign is the incomplete one, the
  // new one is the QSO that counts.
  qso.SetStatus('V');
  qso.QsoPoints = QsoPoints(s, slot);
  screen::StatusBox(s.run.screen, "Sorting and checking data");
  core::MarkDuplicates(s.log, s.defaults, slot);
  core::CountDxccs(s.log, s.run.dxcc, slot);
  if (!s.defaults.OptionalExchangeType.empty()) core::CountExchanges(s.log, s.defaults, slot);
  if (s.defaults.WWLUsed > 0) core::CountSquares(s.log, slot);
  const core::LongestQsoResult odx = core::LongestQso(s.log, s.defaults);
  s.OdxKm = static_cast<uint16_t>(odx.km);
  s.OdxQso = static_cast<uint16_t>(odx.slot);
  screen::RestoreScreen(s.run.screen, copy);
  BuildCallOrder(s, slot);
}

/// The QSO's place in the worked-before order and, for a valid QSO, the
/// multipliers it is the first to work.
void InsertStoredQso(BandSession& s, int slot) {
  const core::QsoRecord& qso = s.log.Qso(slot);
  int position = s.entry.CallOrderPosition;
  if (qso.Status() == 'E') {
    // An error QSO has an empty raw callsign: it goes where the re-check
    // would sort it, in front of every callsign.
    position = WorkedBefore(s, false, false, core::RawCallOf(qso)).InsertPosition;
  }
  InsertCallOrder(s, position);
  if (qso.Status() != 'V') return;
  if (!s.defaults.OptionalExchangeType.empty()) CountNewExchange(s, s.entry.NewExchangeMark);
  if (s.defaults.WWLUsed > 0 && s.entry.NewSquareMark > 0) {
    CountNewSquare(s, s.entry.NewSquareMark);
  }
  if (s.entry.NewDxccMark > 0) CountNewDxcc(s, s.entry.NewDxccMark);
}

/// Writes the stored QSO to the data file: the first QSO of a log, any QSO
/// after a failed write, and one whose re-check changed earlier QSOs
/// (rechecked) write the whole file; every other one is appended as one line.
void SaveStoredQso(BandSession& s, bool rechecked) {
  const int stored = s.log.QsoCount - 1;
  const char band = s.log.Band;
  bool written = false;
  if (stored == 1 && s.run.MultibandMode && core::IsBandLetter(band)) {
    s.run.BandStamps[static_cast<size_t>(band - 'A')] = core::ContestDateStamp(s.log.Qso(1).Date);
    if (s.run.setupComponent != nullptr) s.run.setupComponent->MultibandKeep();
  }
  if (stored == 1 || rechecked || s.entry.DataFileBehind || s.entry.DataFileName.empty()) {
    written = SaveWholeLog(s);
  } else {
    core::ContestFiles files = ContestFilesOf(s);
    written = core::AppendQso(files, s.entry.DataFileName);
    // Until the data file holds this QSO, a copy elsewhere does: a closed
    // terminal, a kill or a power cut then loses nothing.
    if (!written) WriteRescueCopy(s);
  }
  s.entry.DataFileBehind = !written;
}

}  // namespace

int32_t QsoPointsAt(const BandSession& s, int slot, double km) {
  return core::CalcQsoPoints(s.log.Qso(slot), s.defaults, s.run.dxcc, km, Factors(s.run.setup));
}

double SetQsoDistance(const BandSession& s, core::QsoRecord& qso) {
  const core::DistanceBearing d = core::DistanceAndBearing(
      s.log.OwnPosition, s.defaults.OwnWWL.view(), qso.Wwl.view(), s.bandSettings.kmBell);
  qso.Km = d.KmInteger;
  qso.Bearing = d.BearingInteger;
  return d.Km;
}

void PrintQso(BandSession& s, int slot, std::string_view heading) {
  const int port = s.run.setup.PrinterPort;
  if (!s.run.setup.PrintEachQso || port == 0) return;
  const bool wide = s.run.setup.PrinterCodes;
  core::QsoLineMarks marks;
  marks.show = true;
  std::string text;
  if (!heading.empty()) text += "\r\n" + std::string(heading) + "\r\n";
  if (wide) text += s.run.setup.WidePrintStart;
  text += s.log.Band;
  text += ' ';
  text += wide ? core::FormatWideQsoLine(s.log, slot, s.defaults, marks, s.run.screen)
               : core::FormatQsoLine(s.log, slot, s.defaults, false, marks);
  text += "\r\n";
  if (wide) text += s.run.setup.WidePrintEnd;
  if (!heading.empty()) text += "\r\n";

  platform::PrinterDevice* printer = s.run.printer;
  bool ok = printer != nullptr && printer->Open(port);
  if (ok) {
    ok = printer->Write(port, text);
    ok = printer->Flush(port) && ok;
    printer->Close(port);
  }
  if (!ok) screen::Beep(s.run.screen);
}

void StoreQso(BandSession& s) {
  const int slot = s.log.QsoCount;
  core::QsoRecord& qso = s.log.Qso(slot);

  // Points, mode and operator.
  if (qso.Status() == 'V') qso.QsoPoints = QsoPoints(s, slot);
  qso.SetMode(qso.Status() == 'E' ? core::kModeNone : core::AutoMode(qso, s.entry.ModeRequest));
  qso.SetOperatorIndex(s.log.CurrentOperator);
  // The number the screen showed and the air heard; it stays with the QSO.
  qso.SentSerial = static_cast<int16_t>(core::SentSerial(s.log, slot));

  // The exchange that follows from the QSO itself, and whether it is new.
  core::DeriveExchange(s.log, slot, s.log.ExchangeKind, s.defaults.OptionalExchangeType,
                       s.defaults.InsertOptionalExchange, s.run.dxcc, qso.OptionalExchange);
  if (!qso.OptionalExchange.empty()) {
    s.entry.NewExchangeMark = static_cast<uint16_t>(CheckNewExchange(s, qso.OptionalExchange));
  }

  // The multipliers: updated in place, or the whole log checked again.
  const bool rechecked = qso.Status() != 'V' && core::IsComplete(s.log, s.defaults, slot);
  if (rechecked) {
    RecheckWithStoredQso(s, slot);
  } else {
    InsertStoredQso(s, slot);
  }

  PrintQso(s, slot);

  s.log.QsoCount = static_cast<uint16_t>(slot + 1);
  RefreshScore(s, true);
  s.entry.Unsaved = true;

  // The re-check may have changed the status and points of earlier QSOs.
  SaveStoredQso(s, rechecked);

  const int stored = slot;
  if (s.run.setup.BackupInterval > 0 && !s.run.setup.BackupDirectory.empty() &&
      stored % s.run.setup.BackupInterval == 0 && s.run.setupComponent != nullptr) {
    s.run.setupComponent->SaveCopy();
  }

  if (s.run.setupComponent != nullptr) s.run.setupComponent->EntrySwitch(2);
  ClearEntry(s);
}

}  // namespace logger
