// Any settings line, in every mode: the split must hold its promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/key_value.h"

// Runs any byte string as one line through SplitKeyValue in modes 0, 1 and 2, and traps when a
// result breaks a promise. In every mode, the key must hold no blank or a-z letter, and neither
// part may be longer than the line. Outside mode 0, the value must hold no '!' and no blank at
// either end. In mode 2 it must also hold no a-z letter.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (int mode = 0; mode <= 2; ++mode) {
    const text::KeyValue kv = text::SplitKeyValue(mode, line);
    for (char c : kv.key)
      if (c == ' ' || (c >= 'a' && c <= 'z')) __builtin_trap();
    if (kv.key.size() > line.size() || kv.value.size() > line.size()) __builtin_trap();
    if (mode == 0) continue;
    if (kv.value.find('!') != std::string::npos) __builtin_trap();
    if (!kv.value.empty() && (kv.value.front() == ' ' || kv.value.back() == ' ')) __builtin_trap();
    if (mode == 2)
      for (char c : kv.value)
        if (c >= 'a' && c <= 'z') __builtin_trap();
  }
  return 0;
}
