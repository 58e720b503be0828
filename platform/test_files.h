#pragma once
// Names on a real disk that only the OS can make, for tests that check how
// the programs treat them.
#include <sys/stat.h>

#include <string>

namespace platform::testing {

/// Makes a FIFO at path; false when it could not be made.
inline bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

}  // namespace platform::testing
