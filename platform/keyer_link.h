#pragma once
#include <string>
#include <string_view>

namespace platform {

/// What became of one payload handed to the keyer link.
enum class KeyerLinkResult {
  kSent,       ///< on its way: the datagrams sent, the line written
  kNoTarget,   ///< no target set up
  kBadTarget,  ///< the target text names no usable target (a host that is not numeric, ...)
  kMissing,    ///< the file or FIFO does not exist
  kNoReader,   ///< a FIFO that nobody has open for reading
  kRefused,    ///< nobody listens at the UDP address
  kFailed,     ///< it could not be opened or written (a full FIFO, no permission, ...)
};

/// The few words a message box gives for a result other than kSent (at most 18 characters).
std::string_view KeyerLinkProblem(KeyerLinkResult result);

/// The text an external keyer program gets for a payload: "{$MirvakWVK;1;" + payload + "}".
std::string WrappedKeyerPayload(std::string_view payload);

/// Hands the keyer's payloads ("4" PTT on, "8" PTT off, "1;text;speed;repeat"
/// send a message, "3;speed" a new speed) to an external keyer program.
class KeyerLink {
 public:
  virtual ~KeyerLink() = default;
  /// Sends one payload to the target as the set-up names it (KeyerLinkTarget:
  /// "udp:HOST:PORT", "cwdaemon:HOST:PORT" or a file path). Never blocks.
  virtual KeyerLinkResult Send(std::string_view target, std::string_view payload) = 0;
};

}  // namespace platform
