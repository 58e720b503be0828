#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyer_link.h"

namespace platform::fake {

/// A keyer link that records each payload with its target and answers with
/// the result a test sets.
class FakeKeyerLink : public KeyerLink {
 public:
  struct Sent {
    std::string target;
    std::string payload;
    bool operator==(const Sent&) const = default;
  };

  KeyerLinkResult Send(std::string_view target, std::string_view payload) override {
    sent.push_back({std::string(target), std::string(payload)});
    return result;
  }

  KeyerLinkResult result = KeyerLinkResult::kSent;
  std::vector<Sent> sent;
};

}  // namespace platform::fake
