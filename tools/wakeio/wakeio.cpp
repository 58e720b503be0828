#include "tools/wakeio/wakeio.h"

#include <charconv>

namespace wakeio {

namespace {

bool ReadPortNumber(const std::string& text, int& number) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && number >= 1 &&
         number <= 4;
}

}  // namespace

int RunWakeio(const std::vector<std::string>& args, std::ostream& out, platform::PortInit& ports,
              const PortDevices& devices) {
  out << "\nMirvak initialise port utility";
  if (args.size() != 2) {
    out << "\nSyntax: WAKEIO PortType PortNumber\n\n"
           "   e.g. WAKEIO S 2, for COM 2\n"
           "        WAKEIO P 1, for LPT 1\n";
    return 0;
  }
  const char type = args[0].empty() ? ' ' : args[0][0];
  if (type != 'S' && type != 's' && type != 'P' && type != 'p') {
    out << "Invalid PortType\n";
    return 0;
  }
  int number = 0;
  if (!ReadPortNumber(args[1], number)) {
    out << "Invalid PortNumber\n";
    return 0;
  }
  // What became of the port is not told: a port that is not there is left
  // alone, and the line confirms the port either way.
  const std::string index = std::to_string(number - 1);
  if (type == 'S' || type == 's') {
    ports.InitSerialPort(devices.serialPrefix + index);
    out << ", serial port " << number << "\n";
  } else {
    ports.ResetParallelPort(devices.parallelPrefix + index);
    out << ", parallel port " << number << "\n";
  }
  return 0;
}

}  // namespace wakeio
