// MIRVAK.INI text of any bytes: read without a crash, and whatever was read
// writes out and reads back to the same configuration.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "setup/setup_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setup::SetupConfig config;
  setup::ApplySetupText(std::string(reinterpret_cast<const char*>(data), size), config);
  std::string text = setup::SetupText(config);
  setup::SetupConfig again;
  setup::ApplySetupText(text, again);
  if (setup::SetupText(again) != text) std::abort();
  return 0;
}
