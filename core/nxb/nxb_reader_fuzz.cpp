// The call/locator database reader on any bytes: counting, reading, the exact look-up
// and the fragment search must stay inside the file and agree with plain definitions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/nxb/nxb_database.h"
#include "core/nxb/nxb_fragment_search.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first byte picks a fragment length, the next bytes are the fragment; the whole
  // input is the database.
  const size_t fragmentLength = size > 0 ? 1 + data[0] % 6 : 0;
  const std::string fragment(input.substr(size > 0 ? 1 : 0, fragmentLength));

  core::NxbDatabase db;
  db.Assign(std::string(input));
  const int32_t count = core::NxbRecordCount(db);
  if (static_cast<size_t>(count) != size / core::kNxbRecordSize) std::abort();

  // Every record re-encodes to bytes that decode to the same record.
  size_t expected = 0;
  core::NxbScan(db, [&](int32_t, const core::NxbRecord& r) {
    std::string bytes;
    core::AppendNxbRecord(r, bytes);
    if (bytes.size() != static_cast<size_t>(core::kNxbRecordSize)) std::abort();
    if (!(core::DecodeNxbRecord(bytes) == r)) std::abort();
    if (!fragment.empty() &&
        (r.Call.find(fragment) != std::string::npos || r.Wwl1.find(fragment) != std::string::npos ||
         r.Wwl2.find(fragment) != std::string::npos)) {
      ++expected;
    }
    core::NxbRecord found;
    if (core::NxbFindCall(db, r.Call, found) && found.Call != r.Call.substr(0, 14)) std::abort();
    return true;
  });

  auto matches = core::NxbFindFragment(db, fragment, static_cast<size_t>(count) + 1);
  if (matches.Records.size() != expected) std::abort();
  if (core::NxbFindBytes(input, fragment, size / 3) != input.find(fragment, size / 3)) std::abort();
  core::NxbRecord r;
  core::NxbFindCall(db, fragment, r);
  return 0;
}
