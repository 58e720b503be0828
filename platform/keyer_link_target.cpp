#include "platform/keyer_link_target.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <charconv>

namespace platform {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsNumericAddress(const std::string& address) {
  in6_addr buffer{};
  return ::inet_pton(AF_INET, address.c_str(), &buffer) == 1 ||
         ::inet_pton(AF_INET6, address.c_str(), &buffer) == 1;
}

// "HOST:PORT" into the target; false when either part is not usable.
bool ReadAddressAndPort(std::string_view text, LinkTarget& target) {
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
  if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value == 0 ||
      value > 65535) {
    return false;
  }
  std::string address(host);
  if (address == "localhost") address = "127.0.0.1";
  if (!IsNumericAddress(address)) return false;
  target.address = address;
  target.port = static_cast<uint16_t>(value);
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
      target.kind = ReadAddressAndPort(text.substr(prefix.size()), target)
                        ? kind
                        : LinkTarget::Kind::kInvalid;
      return target;
    }
  }
  target.kind = LinkTarget::Kind::kFile;
  target.path = text;
  return target;
}

}  // namespace platform
