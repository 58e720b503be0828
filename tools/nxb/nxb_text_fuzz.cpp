// The NXB text reader on any bytes: every line becomes a record or an error line, and
// the database it makes converts back to text without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/nxb/nxb_database.h"
#include "tools/nxb/nxb_convert.h"
#include "tools/nxb/nxb_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nxb::Conversion c = nxb::TextToDatabase(text);
  if (c.Output.size() % core::kNxbRecordSize != 0) std::abort();
  if (c.Count < 0 || static_cast<size_t>(c.Count) > nxb::SplitTextLines(text).size()) std::abort();

  core::NxbDatabase db;
  db.Assign(c.Output);
  nxb::Conversion back = nxb::DatabaseToText(db);
  // Each record gives one text line.
  auto lines = nxb::SplitTextLines(back.Output);
  if (lines.size() != static_cast<size_t>(back.Count)) std::abort();
  return 0;
}
