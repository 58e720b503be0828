/*
 * Puts a relative name below the home directory; an absolute name, or an empty home, is returned
 * unchanged.
 */
#include "setup/home_path.h"

namespace setup {

std::string HomePath(const logger::SetupRunView& run, const std::string& name) {
  if (name.starts_with('/') || run.HomeDirectory.empty()) return name;
  return run.HomeDirectory + "/" + name;
}

}  // namespace setup
