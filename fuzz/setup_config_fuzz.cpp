// MIRVAK.INI text of any bytes: read without a crash, and whatever was read
// writes out and reads back to the same configuration, both as a new file and
// written over the text it came from (where a second save changes nothing).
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

  const std::string merged =
      setup::MergeSetupText(std::string(reinterpret_cast<const char*>(data), size), config);
  setup::SetupConfig fromMerged;
  if (!setup::ApplySetupText(merged, fromMerged).empty()) std::abort();
  if (setup::SetupText(fromMerged) != text) std::abort();
  if (setup::MergeSetupText(merged, fromMerged) != merged) std::abort();
  return 0;
}
