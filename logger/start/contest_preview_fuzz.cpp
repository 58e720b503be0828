// Any bytes as the head of a data file: the preview of the file selection
// must give two texts of at most 40 printable characters, whatever the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "logger/start/select_contest_file.h"

namespace {

bool Fits(std::string_view text) {
  if (text.size() > 40) return false;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 32) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view head(reinterpret_cast<const char*>(data), size);
  const logger::ContestPreview preview = logger::ReadContestPreview(head);
  if (!Fits(preview.station) || !Fits(preview.comment)) __builtin_trap();
  return 0;
}
