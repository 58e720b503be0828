#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Where the keyer link sends, as read from the set-up's KeyerLinkTarget text.
struct LinkTarget {
  enum class Kind {
    kNone,      ///< empty text
    kUdp,       ///< "udp:HOST:PORT": one datagram per wrapped payload
    kCwdaemon,  ///< "cwdaemon:HOST:PORT": cwdaemon's UDP requests
    kFile,      ///< anything else: a file or FIFO path, one line per wrapped payload
    kInvalid,   ///< "udp:" or "cwdaemon:" without a numeric address and a port
  };
  Kind kind = Kind::kNone;
  std::string address;  ///< numeric IPv4 or IPv6 address, without brackets
  uint16_t port = 0;
  std::string path;
};

/// Reads a target text. Blanks around it are dropped, the prefixes "udp:" and
/// "cwdaemon:" are taken in any case. Only numeric addresses are taken (and
/// "localhost", which is 127.0.0.1), so that sending never waits for a name
/// lookup; an IPv6 address may stand in brackets ("udp:[::1]:6789").
LinkTarget ParseLinkTarget(std::string_view text);

}  // namespace platform
