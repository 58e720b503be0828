#pragma once
// Stores QSOs into a data file the way the entry screen does: the first QSO
// writes the whole file, later ones are appended, every tenth is followed by a
// whole save (as after an edit), and after a failed write the next store saves
// the whole log again.
#include <fstream>
#include <iterator>
#include <string>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"

namespace crash_test {

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// QSO number `number` of the test, every field made from the number, so
/// that a loaded QSO can be checked field by field.
inline core::QsoRecord TestQso(int number) {
  core::QsoRecord q;
  q.Date = 20050704;
  q.Time = static_cast<int16_t>((number % 24) * 100 + number % 60);
  q.SetCallsign("T" + std::to_string(number));
  q.SetMode(2);
  q.RstSent = 599;
  q.RstReceived = static_cast<int16_t>(510 + number % 5 * 10 + 9);
  q.QsoNoReceived = static_cast<int16_t>(number % 10000);
  q.OptionalExchange = "X" + std::to_string(number % 1000);
  q.Wwl = "JO55WM";
  q.Km = static_cast<int16_t>(number % 20000);
  q.Bearing = static_cast<int16_t>(number % 361);
  q.QsoPoints = number % 999;
  q.SetOperatorIndex(number % 10);
  return q;
}

/// The number of a loaded QSO when it is exactly TestQso(number), else -1.
inline int NumberOf(const core::QsoRecord& q) {
  if (q.Callsign.size() < 2 || q.Callsign[0] != 'T') return -1;
  const int number = std::stoi(std::string(q.Callsign.view().substr(1)));
  const core::QsoRecord expected = TestQso(number);
  const bool same = q.Date == expected.Date && q.Time == expected.Time &&
                    q.Callsign == expected.Callsign && q.RstSent == expected.RstSent &&
                    q.RstReceived == expected.RstReceived &&
                    q.QsoNoReceived == expected.QsoNoReceived &&
                    q.OptionalExchange == expected.OptionalExchange && q.Wwl == expected.Wwl &&
                    q.Km == expected.Km && q.Bearing == expected.Bearing &&
                    q.QsoPoints == expected.QsoPoints && q.Flags == expected.Flags;
  return same ? number : -1;
}

struct StoreDriver {
  core::ContestFiles& files;
  std::string fileName;
  bool unsaved = false;
  int onDisk = 0;           ///< QSOs 1..onDisk are in the file by what the writes answered
  int wholeSaveEvery = 10;  ///< 0: only appends after the first QSO (no edits)

  /// Puts QSO `number` into the next slot and saves it; true when the write
  /// answered that it is on disk.
  bool Store(int number) {
    core::BandLog& log = files.log;
    if (log.QsoCount == 0) log.QsoCount = 1;
    const int slot = log.QsoCount;
    log.Qso(slot) = TestQso(number);
    log.QsoCount = static_cast<uint16_t>(slot + 1);
    bool ok;
    if (slot == 1 || unsaved || (wholeSaveEvery > 0 && slot % wholeSaveEvery == 0)) {
      ok = core::SaveBandLog(files, slot, fileName);
    } else {
      ok = core::AppendQso(files, fileName);
    }
    unsaved = !ok;
    if (ok) onDisk = slot;
    return ok;
  }
};

}  // namespace crash_test
