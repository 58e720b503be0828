// MIRVAK.INI text of any bytes with the message keys set in it: no crash, the
// keys read back with their new values, and every other line stays in its order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/key_lines.h"
#include "text/key_value.h"

namespace {

std::vector<std::string> Lines(std::string_view text) {
  const std::vector<std::string_view> views = core::SettingsLines(text);
  return {views.begin(), views.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in(reinterpret_cast<const char*>(data), size);
  const core::KeyLineValues keys = {{"MessageName1", "CQ"}, {"CwMessage5", "CQ TEST $MC"}};
  const std::string out = core::MergeKeyLines(in, keys);
  if (!out.empty() && !out.ends_with("\r\n")) std::abort();

  auto isOurs = [](const std::string& key) { return key == "MESSAGENAME1" || key == "CWMESSAGE5"; };
  std::vector<std::string> othersIn, othersOut;
  for (const std::string& line : Lines(in)) {
    if (!isOurs(text::SplitKeyValue(1, line).key)) othersIn.push_back(line);
  }
  std::string name, text;
  for (const std::string& line : Lines(out)) {
    const text::KeyValue kv = text::SplitKeyValue(1, line);
    if (kv.key == "MESSAGENAME1") name = kv.value;
    if (kv.key == "CWMESSAGE5") text = kv.value;
    if (!isOurs(kv.key)) othersOut.push_back(line);
  }
  if (name != "CQ" || text != "CQ TEST $MC" || othersIn != othersOut) std::abort();
  return 0;
}
