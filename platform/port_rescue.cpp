#include "platform/port_rescue.h"

#include <csignal>

#include "platform/exit_rescue.h"

namespace platform {
namespace {

// A signal handler can reach nothing but static storage, so the armed ports
// live here: the one process-wide table of this kind, as for the terminal.
struct Armed {
  volatile sig_atomic_t fd = -1;
  PortRescue::OffAction off = nullptr;
};

struct RescueTable {
  static inline Armed ports[4];

  static void AllOff() {
    for (Armed& p : ports) {
      const int fd = p.fd;
      if (fd >= 0 && p.off != nullptr) p.off(fd);
    }
  }
};

}  // namespace

bool PortRescue::Arm(int fd, OffAction off) {
  for (Armed& p : RescueTable::ports) {
    if (p.fd < 0) {
      // The action first: a signal between the two stores sees no descriptor yet.
      p.off = off;
      p.fd = fd;
      ExitRescue::Add(RescueTable::AllOff);
      return true;
    }
  }
  return false;
}

void PortRescue::Disarm(int fd) {
  bool any = false;
  for (Armed& p : RescueTable::ports) {
    if (p.fd == fd) p.fd = -1;
    any = any || p.fd >= 0;
  }
  if (!any) ExitRescue::Remove(RescueTable::AllOff);
}

}  // namespace platform
