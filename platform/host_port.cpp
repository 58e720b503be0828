/*
 * Splits "HOST:PORT" at the last colon, strips brackets from an IPv6 host, and accepts only a port
 * of one to five decimal digits within 1..65535.
 */
#include "platform/host_port.h"

namespace platform {

std::optional<HostPort> ParseHostPort(std::string_view address, bool bareIpv6) {
  const size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = address.substr(0, colon);
  const std::string_view port = address.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  } else if (!bareIpv6 && host.find(':') != std::string_view::npos) {
    return std::nullopt;  // an IPv6 address needs its brackets
  }
  // The five-digit cap keeps the number at most 99999, so it cannot overflow; "70000" passes here
  // and fails the range check.
  if (host.empty() || port.empty() || port.size() > 5) return std::nullopt;
  int number = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 65535) return std::nullopt;
  return HostPort{std::string(host), number};
}

}  // namespace platform
