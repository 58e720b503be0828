// The data file reader on any bytes: a data file is outside input (it may come
// from another program, an old version or a damaged disk).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Every field of a loaded QSO lies in its range.
void CheckQso(const core::QsoRecord& q, int32_t maxPoints) {
  // Each bound is the range the reader gives Number for that field, so a value outside it means a
  // field got past its fallback.
  Check(q.Date >= 19000101 && q.Date <= 21991231);
  Check(q.Time >= 0 && q.Time <= 2359);
  Check(q.Callsign.size() <= core::kCallsignWidth);
  Check(q.Mode() >= 0 && q.Mode() <= 9);
  Check(q.QsoNoReceived >= 0 && q.QsoNoReceived <= core::kMaxSerialReceived);
  Check(q.OptionalExchange.size() <= core::kExchangeWidth);
  Check(q.Wwl.size() <= core::kWwlWidth);
  Check(q.Km >= 0 && q.Km <= core::kMaxKm);
  Check(q.Bearing >= 0 && q.Bearing <= core::kMaxBearing);
  Check(q.QsoPoints >= 0 && q.QsoPoints <= maxPoints);
  Check(q.Status() == 'V' || q.QsoPoints == 0);
  Check(q.OperatorIndex() >= 0 && q.OperatorIndex() <= 9);
  // Rover is not read from the file but follows from the callsign, so the two must agree whatever
  // the bytes were.
  Check(q.Rover() == core::IsRoverCall(q.Callsign));
  // Nothing may be set in Flags at bit 15 or above, whatever the input held.
  Check((q.Flags >> 15) == 0);
}

// Compares the fields the writer stores plus Dxcc and RawCallSpan, which the reader works out
// again from the callsign; the sent serial is compared apart, through SentSerial.
bool SameQso(const core::QsoRecord& a, const core::QsoRecord& b) {
  return a.Date == b.Date && a.Time == b.Time && a.Callsign == b.Callsign &&
         a.RstSent == b.RstSent && a.RstReceived == b.RstReceived &&
         a.QsoNoReceived == b.QsoNoReceived && a.OptionalExchange == b.OptionalExchange &&
         a.Wwl == b.Wwl && a.Km == b.Km && a.Bearing == b.Bearing && a.QsoPoints == b.QsoPoints &&
         a.Flags == b.Flags && a.Dxcc == b.Dxcc && a.RawCallSpan == b.RawCallSpan;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Built once for every input: the same three entities DL, G and OZ as SmallDxcc of the test
  // fixture.
  static const core::DxccDatabase dxcc = [] {
    core::DxccDatabase db;
    const char* names[] = {"DL", "G", "OZ"};
    for (const char* name : names) {
      db.EntityNames[++db.EntityCount] = name;
      db.Prefixes[++db.PrefixCount] = name;
      db.PrefixEntities[db.PrefixCount] = static_cast<int16_t>(db.EntityCount);
    }
    return db;
  }();
  // Static so that the log is not built anew for each input; ClearBandLog must run first because
  // the reader fills a cleared log.
  static core::BandLog log;
  core::ClearBandLog(log);
  core::TestDefaults defaults;
  int progress = 0;
  // progress keeps the last count passed to the callback, to be held against QsoCount.
  const bool read = core::ParseBandLog(bytes, log, defaults, dxcc,
                                       [&progress](int loaded) { progress = loaded; });
  if (!read) {
    // A false result reads nothing, so the cleared log must still be empty.
    Check(log.QsoCount == 0);
    return 0;
  }
  // The callback runs after each QSO with the count so far, so its last value is the number read.
  Check(log.QsoCount <= core::kMaxLoggedQsos && progress == log.QsoCount);
  // Once NormaliseTestDefaults has run, every numeric default lies in the range its key table
  // gives, whatever the header said.
  for (const core::NumericDefaultKey& key : core::kNumericDefaultKeys) {
    const int value = defaults.*key.field;
    Check(value >= key.min && value <= key.max);
  }
  for (int used : {defaults.QSOUsed, defaults.RSTUsed, defaults.WWLUsed})
    Check(used >= 0 && used <= 2);
  Check(defaults.WWLType == 'N' || defaults.WWLType == 'S' || defaults.WWLType == 'E');
  // The reader keeps version 3 and turns any other version in the header into 0.
  Check(log.FileVersion == 0 || log.FileVersion == 3);
  for (int i = 1; i <= log.QsoCount; ++i) CheckQso(log.Qso(i), defaults.MaxQSOPoints);

  // What was read is written and read back unchanged (removed QSOs dropped).
  static core::BandLog again;
  core::ClearBandLog(again);
  core::TestDefaults againDefaults;
  // The text written from the loaded log must itself be a data file the reader accepts.
  Check(core::ParseBandLog(core::DataFileText(log, defaults, log.QsoCount), again, againDefaults,
                           dxcc));
  // slot walks the re-read log, which lacks the removed QSOs that the writer leaves out.
  int slot = 0;
  for (int i = 1; i <= log.QsoCount; ++i) {
    if (log.Qso(i).IsRemoved()) continue;
    ++slot;
    Check(SameQso(log.Qso(i), again.Qso(slot)));
    // The serial a QSO was sent with never changes in a rewrite.
    if (defaults.QSOUsed == 1) Check(core::SentSerial(log, i) == core::SentSerial(again, slot));
  }
  // Each QSO written was read back, and no other.
  Check(again.QsoCount == slot);
  // These header values must come through a rewrite unchanged.
  Check(againDefaults.QSOCalcMethod == defaults.QSOCalcMethod &&
        againDefaults.MaxQSOPoints == defaults.MaxQSOPoints &&
        againDefaults.WWLType == defaults.WWLType && againDefaults.OwnWWL == defaults.OwnWWL);
  return 0;
}
