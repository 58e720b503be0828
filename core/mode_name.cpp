/*
 * Looks up a mode name by code; codes out of range give the first name.
 */
#include "core/mode_name.h"

namespace core {

std::string_view ModeNameOf(int code) {
  if (code < 0 || code >= static_cast<int>(kModeNames.size())) return kModeNames[0];
  return kModeNames[static_cast<size_t>(code)];
}

}  // namespace core
