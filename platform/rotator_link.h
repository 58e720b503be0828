#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/host_port.h"

namespace platform {

/// What came of one exchange with a rotator daemon.
struct RotatorReply {
  bool ok = false;
  /// The daemon's answer lines (ok), or why there is none (not ok).
  std::string text;
};

/// A rotator controller reached over the network, such as Hamlib's rotctld.
/// An exchange sends one command line and reads the answer within a time
/// limit; it never waits longer, whatever the other side does.
class RotatorLink {
 public:
  virtual ~RotatorLink() = default;
  /// Connects to address ("HOST:PORT"), sends command and a line end, and
  /// reads until the answer ends with answerLines line ends, the peer closes,
  /// or timeoutMs passes (counted from the start, connecting included).
  virtual RotatorReply Exchange(std::string_view address, std::string_view command, int answerLines,
                                int timeoutMs) = 0;
};

}  // namespace platform
