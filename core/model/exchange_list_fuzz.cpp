// The exchange list reader on any bytes: a list file is outside input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/model/exchange_kind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static core::ExchangeList list;
  core::ExchangeKind kind = core::kExchangeFreeText;
  const bool read = core::ReadExchangeList(bytes, list, kind);
  if (read != (list.ListCount > 0)) __builtin_trap();
  // A lookup answers within the list, found or not (an unsorted file may hide
  // an entry from the bisection).
  for (int e = 0; e <= list.ListCount; ++e) {
    const auto& text = list.Entries[static_cast<size_t>(e)].Text;
    if (text.size() > core::kExchangeWidth) __builtin_trap();
    const int found = core::FindExchange(list, core::kExchangeList, text, true);
    if (found < -1 || found > list.ListCount) __builtin_trap();
  }
  core::FindExchange(list, kind, bytes.substr(0, 6), false);
  return 0;
}
