/*
 * Turns numeric host text and a port into a socket address with inet_pton, trying IPv4 first and
 * then IPv6, so no name is ever resolved.
 */
#include "platform/socket_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace platform {

bool NumericSocketAddress(const std::string& host, uint16_t port, sockaddr_storage& address,
                          socklen_t& length) {
  std::memset(&address, 0, sizeof address);
  const std::string numeric = host == "localhost" ? "127.0.0.1" : host;
  // Both views share the one zeroed storage. The family is set only after its parse succeeds, so
  // "::1" fails as IPv4 and then fills sockaddr_in6.
  auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
  if (::inet_pton(AF_INET, numeric.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    length = sizeof(sockaddr_in);
    return true;
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
  if (::inet_pton(AF_INET6, numeric.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    length = sizeof(sockaddr_in6);
    return true;
  }
  return false;
}

}  // namespace platform
