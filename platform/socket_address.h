#pragma once
// Numeric hosts only, so that talking to a keyer program or a rotator never
// waits for a name lookup.
#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace platform {

/// The socket address of a numeric IPv4 or IPv6 host ("localhost" is
/// 127.0.0.1) and port; false for any other host.
bool NumericSocketAddress(const std::string& host, uint16_t port, sockaddr_storage& address,
                          socklen_t& length);

}  // namespace platform
