/*
 * Implements mvexport: dispatches on the first argument to an EDI check or to an export in one of
 * three formats. Export reads the band log with the DXCC database of the home directory, adds the
 * station data, renders the text and writes it to the given or a derived file name. Each failure
 * goes through Fail, which prints one line on err and gives 1; any check that fails before the
 * write stops the run with nothing written.
 */
#include "tools/mvexport/mvexport_program.h"

#include <memory>

#include "core/export/adif_writer.h"
#include "core/export/cabrillo_writer.h"
#include "core/export/edi_check.h"
#include "core/export/edi_writer.h"
#include "core/export/export_log.h"
#include "core/export/program_version.h"
#include "core/export/station_file.h"
#include "core/files/home_location.h"

namespace mvexport {
namespace {

constexpr const char* kUsage[] = {
    "usage: mvexport edi|adif|cabrillo DATAFILE [OUTPUT]",
    "       mvexport check EDIFILE",
};

int Usage(std::ostream& err) {
  for (const char* line : kUsage) err << line << '\n';
  return 2;
}

int Fail(ExportSystem& system, const std::string& what) {
  system.err << "mvexport: " << what << '\n';
  return 1;
}

// Faults go to out rather than err, and any fault gives exit code 1.
int Check(ExportSystem& system, const std::string& ediFile) {
  const std::optional<std::string> text = system.disk.ReadWhole(ediFile);
  if (!text) return Fail(system, "cannot read " + ediFile);
  const std::vector<core::EdiFault> faults = core::CheckEdiText(*text);
  for (const core::EdiFault& fault : faults) system.out << core::FaultLine(fault) << '\n';
  if (!faults.empty()) return 1;
  system.out << ediFile << ": passed the log check\n";
  return 0;
}

int Export(ExportSystem& system, const std::string& format, const std::string& dataFile,
           const std::string* givenOutput) {
  // The data file must be a regular file and ReadHead of one byte must succeed before anything
  // else is loaded.
  if (system.disk.KindOf(dataFile) != platform::EntryKind::kFile ||
      !system.disk.ReadHead(dataFile, 1)) {
    return Fail(system, "cannot read " + dataFile);
  }
  const std::string home = core::LocateHome(system.environment, system.disk).directory;
  const std::string dxccFile = home + "/DATABASE/MIRVAK.DXC";
  auto dxcc = std::make_unique<core::DxccDatabase>();
  core::LoadDxccDatabase(system.disk, dxccFile, *dxcc);
  // The path is built even when home is empty, so the message still names it; a database with no
  // prefixes counts as unreadable.
  if (home.empty() || dxcc->PrefixCount == 0) {
    return Fail(system, "cannot read the DXCC database " + dxccFile);
  }
  auto source = std::make_unique<core::ExportLog>();
  const core::ExportLoad loaded =
      core::LoadLogForExport(system.disk, home, dataFile, *dxcc, *source);
  if (loaded != core::ExportLoad::kOk) return Fail(system, core::ExportLoadError(loaded, dataFile));

  const core::StationData station = core::ReadStationFile(system.disk, home);
  const core::ExportInput input{*source, station, core::ProgramVersion()};
  std::string text;
  std::string extension;
  if (format == "edi") {
    text = core::EdiText(input);
    extension = "EDI";
  } else if (format == "adif") {
    // AdifText takes a span of inputs; here it holds just this one.
    text = core::AdifText({&input, 1});
    extension = "ADI";
  } else {
    text = core::CabrilloText(input);
    extension = "LOG";
  }
  // Without OUTPUT the name is derived from the data file, the log's own call and band, and the
  // format's extension.
  const std::string output = givenOutput
                                 ? *givenOutput
                                 : core::ExportFileName(dataFile, source->defaults.OwnCall.view(),
                                                        source->log.Band, extension);
  // The export never takes the place of the log it comes from.
  if (system.disk.SameFile(output, dataFile)) {
    return Fail(system, "will not write over the data file " + dataFile);
  }
  const platform::WriteResult written = system.disk.WriteWhole(output, text);
  if (!written.ok) return Fail(system, "cannot write " + output + ": " + written.error);
  system.out << output << '\n';
  return 0;
}

}  // namespace

int RunMvexport(const std::vector<std::string>& args, ExportSystem& system) {
  if (args.empty()) return Usage(system.err);
  const std::string& command = args[0];
  // A check with any other argument count falls through to the usage text.
  if (command == "check" && args.size() == 2) return Check(system, args[1]);
  const bool format = command == "edi" || command == "adif" || command == "cabrillo";
  if (format && (args.size() == 2 || args.size() == 3)) {
    return Export(system, command, args[1], args.size() == 3 ? &args[2] : nullptr);
  }
  return Usage(system.err);
}

}  // namespace mvexport
