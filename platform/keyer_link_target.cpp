/*
 * Turns the keyer target text into a LinkTarget. Leading and trailing blanks and tabs are cut
 * first. A "udp:" or "cwdaemon:" prefix, in any letter case, must be followed by a HOST:PORT with
 * a numeric address, or the kind becomes kInvalid. Any other nonempty text is a file path, and
 * empty text gives a default LinkTarget.
 */
#include "platform/keyer_link_target.h"

#include "platform/host_port.h"
#include "platform/socket_address.h"

namespace platform {

namespace {

// Only spaces and tabs are cut; other whitespace stays part of the text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Only the text is folded to lower case, so each prefix passed in must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// "HOST:PORT" into the target; false when either part is not usable. An
// IPv6 host may stand without brackets.
bool ReadAddressAndPort(std::string_view text, LinkTarget& target) {
  const std::optional<HostPort> hp = ParseHostPort(text, true);
  if (!hp) return false;
  const std::string address = hp->host == "localhost" ? "127.0.0.1" : hp->host;
  // The filled address is used only to test the host; it is then thrown away.
  sockaddr_storage socket{};
  socklen_t length = 0;
  if (!NumericSocketAddress(address, static_cast<uint16_t>(hp->port), socket, length)) return false;
  target.address = address;
  target.port = static_cast<uint16_t>(hp->port);
  return true;
}

}  // namespace

LinkTarget ParseLinkTarget(std::string_view text) {
  text = Trim(text);
  LinkTarget target;
  if (text.empty()) return target;
  for (const auto& [prefix, kind] :
       {std::pair{std::string_view("udp:"), LinkTarget::Kind::kUdp},
        std::pair{std::string_view("cwdaemon:"), LinkTarget::Kind::kCwdaemon}}) {
    if (StartsWithNoCase(text, prefix)) {
      // A recognised prefix with a bad address gives kInvalid, never a file path.
      target.kind = ReadAddressAndPort(text.substr(prefix.size()), target)
                        ? kind
                        : LinkTarget::Kind::kInvalid;
      return target;
    }
  }
  // Text without a recognised prefix is kept as the trimmed path.
  target.kind = LinkTarget::Kind::kFile;
  target.path = text;
  return target;
}

}  // namespace platform
