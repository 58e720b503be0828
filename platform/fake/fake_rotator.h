#pragma once
#include <string>
#include <vector>

#include "platform/rotator_link.h"

namespace platform::fake {

/// A rotator daemon a test sets up: the answer it gives (or its failure) and
/// the commands it was sent, with their addresses.
class FakeRotator : public RotatorLink {
 public:
  RotatorReply Exchange(std::string_view address, std::string_view command, int,
                        int timeoutMs) override {
    addresses.emplace_back(address);
    commands.emplace_back(command);
    lastTimeoutMs = timeoutMs;
    return reply;
  }

  RotatorReply reply{true, "RPRT 0\n"};
  std::vector<std::string> addresses;
  std::vector<std::string> commands;
  int lastTimeoutMs = 0;
};

}  // namespace platform::fake
