// The EDI log check on any bytes: it ends, and every fault names a line of
// the file (or the one after its last) in ascending order.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/export/edi_check.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  for (const char c : bytes) lines += c == '\n';
  const std::vector<core::EdiFault> faults = core::CheckEdiText(bytes);
  int previous = 1;
  for (const core::EdiFault& fault : faults) {
    Check(fault.line >= previous && fault.line <= lines + 2 && !fault.text.empty());
    previous = fault.line;
  }
  return 0;
}
