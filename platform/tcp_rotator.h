#pragma once
#include "platform/rotator_link.h"

namespace platform {

/// The rotator daemon over TCP. The host must be a numeric address or
/// "localhost": a name lookup could block for longer than any limit. The
/// connect is non-blocking and every wait is a poll with what is left of the
/// time limit.
class TcpRotator : public RotatorLink {
 public:
  RotatorReply Exchange(std::string_view address, std::string_view command, int answerLines,
                        int timeoutMs) override;
};

}  // namespace platform
