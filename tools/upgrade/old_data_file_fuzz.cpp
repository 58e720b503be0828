// Any bytes as a version-2 data file: read, rescored and written in the
// current format without a crash; every value read lies in its range, and the
// written file reads back with the same QSOs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/model/band_table.h"
#include "tools/upgrade/old_data_file.h"
#include "tools/upgrade/rescore.h"

namespace {

// A few prefixes, so that some callsigns find an entity and a home call.
std::unique_ptr<core::DxccDatabase> SmallDatabase() {
  auto db = std::make_unique<core::DxccDatabase>();
  const char* names[] = {"DL", "G", "OZ"};
  for (int i = 1; i <= 3; ++i) {
    db->EntityNames[static_cast<size_t>(i)] = names[i - 1];
    db->Prefixes[static_cast<size_t>(i)] = names[i - 1];
    db->PrefixEntities[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  }
  // Prefixes are kept in ascending order.
  db->EntityCount = 3;
  db->PrefixCount = 3;
  return db;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<core::DxccDatabase> dxcc = SmallDatabase();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  auto log = std::make_unique<core::BandLog>();
  log->Band = 'C';
  core::TestDefaults defaults;
  upgrade::ReadOldDataFile(text, *dxcc, *log, defaults);

  Check(log->QsoCount <= core::kMaxLoggedQsos);
  Check(core::IsBandLetter(log->Band));
  Check(defaults.RSTUsed == 1);
  Check(defaults.MaxQSOPoints <= 999999);
  for (int slot = 1; slot <= log->QsoCount; ++slot) {
    const core::QsoRecord& q = log->Qso(slot);
    Check(q.Date >= 19000101 && q.Date <= 21991231);
    Check(q.Time >= 0 && q.Time <= 2359);
    Check(q.QsoNoReceived >= 0 && q.QsoNoReceived <= core::kMaxSerialReceived);
    Check(q.QsoPoints >= 0);
    Check(q.Mode() == 0 && q.OperatorIndex() == 0);
  }

  const core::ScoringFactors factors;
  const upgrade::RescoreContext context{*dxcc, factors};
  upgrade::RescoreQsos(*log, defaults, context, /*oldFormat=*/true);
  upgrade::RecheckConvertedLog(*log, defaults, *dxcc);

  const std::string written = core::DataFileText(*log, defaults, log->QsoCount);
  auto again = std::make_unique<core::BandLog>();
  core::TestDefaults againDefaults;
  Check(core::ParseBandLog(written, *again, againDefaults, *dxcc));
  int kept = 0;
  for (int slot = 1; slot <= log->QsoCount; ++slot) {
    const core::QsoRecord& q = log->Qso(slot);
    if (q.IsRemoved()) continue;
    ++kept;
    const core::QsoRecord& r = again->Qso(kept);
    Check(r.Callsign == q.Callsign && r.Date == q.Date && r.Time == q.Time);
    Check(r.Km == q.Km && r.Bearing == q.Bearing && r.Status() == q.Status());
  }
  Check(again->QsoCount == kept);
  return 0;
}
