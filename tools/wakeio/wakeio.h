#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/port_init.h"

namespace wakeio {

/// Where the ports are: port n (1..4) is the prefix followed by n - 1.
struct PortDevices {
  std::string serialPrefix = "/dev/ttyS";
  std::string parallelPrefix = "/dev/parport";
};

/// The program on its arguments (PortType PortNumber, without the program's
/// name): the title, then the syntax help, "Invalid PortType", "Invalid
/// PortNumber" or the port it initialised ("S": 9600 8N1 with RTS and DTR
/// cleared, "P": a printer reset). A port that does not exist is left alone,
/// and confirmed all the same. Gives the exit code, which is always 0.
int RunWakeio(const std::vector<std::string>& args, std::ostream& out, platform::PortInit& ports,
              const PortDevices& devices);

}  // namespace wakeio
