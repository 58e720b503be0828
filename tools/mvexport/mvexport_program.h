#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "platform/environment.h"

namespace mvexport {

/// What the program runs on: its files, its surroundings (for the home
/// directory), and where its answers and its complaints go.
struct ExportSystem {
  platform::Environment& environment;
  platform::Disk& disk;
  std::ostream& out;
  std::ostream& err;
};

/// The program mvexport; args are the arguments after the program name:
///   edi|adif|cabrillo DATAFILE [OUTPUT]  writes the file of one band log
///     (by default <call>_<band>.EDI, .ADI or .LOG beside the data file),
///     with the station data of STATION.INI and the DXCC database of the
///     home directory, and prints the path written;
///   check EDIFILE  prints the faults the contest robots would find, or that
///     the file passed.
/// Gives the exit code: 0 done (or passed), 1 a failure named in one line on
/// err (or faults found, listed on out), 2 arguments it does not take. A
/// failure writes nothing.
int RunMvexport(const std::vector<std::string>& args, ExportSystem& system);

}  // namespace mvexport
