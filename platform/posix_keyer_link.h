#pragma once
#include <string>
#include <string_view>

#include "platform/keyer_link.h"
#include "platform/keyer_link_target.h"

namespace platform {

/// The real keyer link. It keeps the socket or file of the last target open
/// and opens the next one when the target text changes.
/// - udp: a non-blocking UDP socket connected to the numeric address; each
///   wrapped payload is one datagram. A "port unreachable" that comes back
///   (at once on loopback, else with the next datagram) gives kRefused.
/// - cwdaemon: the same socket, with cwdaemon's requests for the payload.
/// - a path: opened for appending without blocking and without being created,
///   each wrapped payload one line ended by LF, written with one write. A
///   FIFO without a reader gives kNoReader at once; a reader that went away
///   gives kNoReader too (SIGPIPE is held off), and the next payload opens the
///   path again.
/// A link that switched PTT on ("4") and was not told "8" since sends "8"
/// when it is destroyed, so that a normal end of the program never leaves the
/// external keyer's transmitter on.
class PosixKeyerLink : public KeyerLink {
 public:
  PosixKeyerLink() = default;
  ~PosixKeyerLink() override;
  PosixKeyerLink(const PosixKeyerLink&) = delete;
  PosixKeyerLink& operator=(const PosixKeyerLink&) = delete;

  KeyerLinkResult Send(std::string_view target, std::string_view payload) override;

 private:
  KeyerLinkResult OpenSocket();
  KeyerLinkResult SendDatagram(std::string_view bytes);
  KeyerLinkResult WriteLine(std::string_view line);
  void Close();

  std::string targetText_;
  LinkTarget target_;
  int fd_ = -1;
  bool pttOn_ = false;
};

}  // namespace platform
