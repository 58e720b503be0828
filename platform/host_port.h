#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The host and port of "HOST:PORT" ("[HOST]:PORT" for an IPv6 address);
/// nullopt when the form or the port (1..65535) is wrong.
struct HostPort {
  std::string host;
  int port = 0;
  bool operator==(const HostPort&) const = default;
};

/// Reads "HOST:PORT". With bareIpv6 an IPv6 host may also stand without its
/// brackets ("::1:6789": the port is what follows the last colon).
std::optional<HostPort> ParseHostPort(std::string_view address, bool bareIpv6 = false);

}  // namespace platform
