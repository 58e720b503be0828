// Any bytes, cut into reads at any times, decode without a crash, and every
// key that comes out is a well-formed PC key pair.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  platform::KeyDecoder::Options options;
  options.eighthBitIsAlt = (data[0] & 1) != 0;
  options.shiftedFunctionKeysAsF11 = (data[0] & 2) != 0;
  platform::KeyDecoder decoder(options);
  int64_t now = 0;
  size_t i = 1;
  // Each read: a length byte (1..16), a time step byte (ms), then the bytes.
  while (i + 2 <= size) {
    size_t length = 1 + (data[i] & 0x0F);
    now += data[i + 1] & 0x3F;
    i += 2;
    if (length > size - i) length = size - i;
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + i), length), now);
    i += length;
    int64_t wait = decoder.MsUntilResolve(now);
    if (wait < -1 || wait > platform::KeyDecoder::kEscTimeoutMs) __builtin_trap();
    if ((data[0] & 4) != 0) decoder.Tick(now + (data[i - 1] & 0x1F));
    while (auto key = decoder.Next()) {
      if (key->key.scan != ' ' && key->key.ch != 0) __builtin_trap();
      if ((key->modifiers & ~(platform::kShiftHeld | platform::kCtrlHeld | platform::kAltHeld)) !=
          0)
        __builtin_trap();
    }
    if ((decoder.KittyHeld() &
         ~(platform::kShiftHeld | platform::kCtrlHeld | platform::kAltHeld)) != 0)
      __builtin_trap();
  }
  decoder.Tick(now + 1000);
  if (decoder.MsUntilResolve(now + 1000) != -1) __builtin_trap();
  while (decoder.Next()) {
  }
  return 0;
}
