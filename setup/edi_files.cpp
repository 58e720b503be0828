// The post-contest item "EDI files": a contest log as EDI, ADIF or Cabrillo.
#include "setup/edi_files.h"

#include <memory>

#include "core/export/adif_writer.h"
#include "core/export/cabrillo_writer.h"
#include "core/export/edi_check.h"
#include "core/export/edi_writer.h"
#include "core/export/export_log.h"
#include "core/export/program_version.h"
#include "core/model/band_table.h"
#include "logger/start/select_contest_file.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/path_names.h"

namespace setup {
namespace {

// The help page passed to the format menu and to the key wait of the outcome window.
constexpr uint16_t kPostContestHelp = 16;
// Characters per outcome line; every shown line is cut to this width.
constexpr size_t kLineWidth = 68;
// At most this many outcome lines are shown; any beyond are summed up in one "... and N more"
// line.
constexpr size_t kShownLines = 14;

// substr clamps to the text's length, so shorter text comes back whole.
std::string Cut(std::string_view text, size_t width) { return std::string(text.substr(0, width)); }

// The contest directory's stamp yymmdd of a data file "MVyymmdd.DAT".
std::string StampOf(const std::string& dataFile) {
  // Only a 12-character name such as "MVyymmdd.DAT" yields the six characters at positions 2 to 7.
  // Any other length gives an empty stamp.
  const std::string name = text::FileNameOf(dataFile);
  return name.size() == 12 ? name.substr(2, 6) : "";
}

// The path as the window shows it: below the home directory without it, and
// the end of a path too long for the line.
std::string ShownPath(const std::string& home, const std::string& path) {
  constexpr size_t kRoom = kLineWidth - 13;
  // The home directory and its slash are dropped only when the path lies below it. For example,
  // home "/h" and "/h/MV_C_144/X.EDI" show "MV_C_144/X.EDI". An empty home leaves the path whole.
  std::string shown =
      !home.empty() && path.starts_with(home + "/") ? path.substr(home.size() + 1) : path;
  // A path longer than 55 becomes "..." plus its last 52 characters, exactly 55 in all.
  if (shown.size() > kRoom) shown = "..." + shown.substr(shown.size() - (kRoom - 3));
  return shown;
}

// Turns a write result into lines to show: one line with the shown path on success, or that line
// plus the write error on failure.
std::vector<std::string> Written(const std::string& home, const std::string& path,
                                 const platform::WriteResult& result) {
  if (!result.ok) return {"Not written: " + ShownPath(home, path), result.error};
  return {"Written: " + ShownPath(home, path)};
}

// Builds one ADIF file from every band's log that has the same stamp as dataFile. Each band
// directory is probed for MV<stamp>/MV<stamp>.DAT, and absent logs are skipped. Any load failure
// ends the whole export with its single error line.
std::vector<std::string> WriteAdifOfDate(const logger::SetupRunView& run,
                                         const std::string& dataFile,
                                         const core::StationData& station) {
  const std::string stamp = StampOf(dataFile);
  std::vector<std::unique_ptr<core::ExportLog>> logs;
  for (const core::BandInfo& band : core::kBands) {
    const std::string path = core::BandDirectory(run.HomeDirectory, band.letter) + "/MV" + stamp +
                             "/MV" + stamp + ".DAT";
    // Only existing regular files count; a band without a log of this date is not an error.
    if (run.disk.KindOf(path) != platform::EntryKind::kFile) continue;
    // Each log is heap-held, so its address does not move as the vector grows and the references
    // taken below stay put.
    auto source = std::make_unique<core::ExportLog>();
    const core::ExportLoad loaded =
        core::LoadLogForExport(run.disk, run.HomeDirectory, path, run.dxcc, *source);
    if (loaded != core::ExportLoad::kOk) return {core::ExportLoadError(loaded, path)};
    logs.push_back(std::move(source));
  }
  // No band had a log with this stamp, so nothing is written.
  if (logs.empty()) return {"No logs of the date " + stamp};
  std::vector<core::ExportInput> inputs;
  // One input per band log, all sharing the same station data and program version.
  for (const auto& source : logs) inputs.push_back({*source, station, core::ProgramVersion()});
  // <call>_<yymmdd>.ADI in the home directory, where the logs of all bands meet.
  const std::string path = run.HomeDirectory + "/" +
                           core::CallForFileName(logs.front()->defaults.OwnCall.view()) + "_" +
                           stamp + ".ADI";
  // The file is named after the own call of the first band log found.
  std::vector<std::string> lines =
      Written(run.HomeDirectory, path, run.disk.WriteWhole(path, core::AdifText(inputs)));
  // The band count follows the written or not-written lines, and it is added even when the write
  // failed.
  lines.push_back(std::to_string(logs.size()) + " band logs");
  return lines;
}

}  // namespace

// Station data is read once for every format. The ADIF of a date branches off before dataFile
// itself is loaded, because it loads each band's log on its own.
std::vector<std::string> WriteExport(const logger::SetupRunView& run, const std::string& dataFile,
                                     ExportFormat format) {
  const core::StationData station = core::ReadStationFile(run.disk, run.HomeDirectory);
  if (format == ExportFormat::kAdifOfDate) return WriteAdifOfDate(run, dataFile, station);

  auto source = std::make_unique<core::ExportLog>();
  const core::ExportLoad loaded =
      core::LoadLogForExport(run.disk, run.HomeDirectory, dataFile, run.dxcc, *source);
  // A log that does not load ends the export with one error line, and no file is written.
  if (loaded != core::ExportLoad::kOk) return {core::ExportLoadError(loaded, dataFile)};
  const core::ExportInput input{*source, station, core::ProgramVersion()};
  const std::string_view call = source->defaults.OwnCall.view();
  const char band = source->log.Band;

  if (format == ExportFormat::kAdif) {
    // The name comes from the data file, the own call and the band, and the extension marks the
    // format.
    const std::string path = core::ExportFileName(dataFile, call, band, "ADI");
    // AdifText takes a span of inputs; here the single input is passed as a span of one.
    return Written(run.HomeDirectory, path, run.disk.WriteWhole(path, core::AdifText({&input, 1})));
  }
  if (format == ExportFormat::kCabrillo) {
    const std::string path = core::ExportFileName(dataFile, call, band, "LOG");
    return Written(run.HomeDirectory, path, run.disk.WriteWhole(path, core::CabrilloText(input)));
  }
  // Every format not handled above, that is kEdi, ends here.
  const std::string path = core::ExportFileName(dataFile, call, band, "EDI");
  const std::string edi = core::EdiText(input);
  const platform::WriteResult result = run.disk.WriteWhole(path, edi);
  std::vector<std::string> lines = Written(run.HomeDirectory, path, result);
  // A failed write returns only the not-written lines, and the check is skipped.
  if (!result.ok) return lines;
  // The check reads the generated EDI text held in memory, not the file read back from disk.
  const std::vector<core::EdiFault> faults = core::CheckEdiText(edi);
  if (faults.empty()) {
    lines.push_back("The log check passed.");
  } else {
    const size_t n = faults.size();
    // The header is singular or plural by count, e.g. "The log check found 1 fault:", followed by
    // one line per fault.
    lines.push_back("The log check found " + std::to_string(n) + (n == 1 ? " fault:" : " faults:"));
    for (const core::EdiFault& fault : faults) lines.push_back(core::FaultLine(fault));
  }
  return lines;
}

void EdiFilesScreen(const logger::SetupRunView& run) {
  screen::Screen& s = run.screen;
  // The pattern the file selection starts from; the selection replaces it with the chosen data
  // file.
  std::string dataFile = "*.DAT";
  char currentBand = run.setup.StartBand;
  // Cleared first, so the test below reflects only this selection.
  run.DialogCancelled = false;
  logger::SelectContestFile(s, run.disk, run.HomeDirectory, run.setup.StartBand,
                            run.setup.SetupBands, currentBand, dataFile, run.DialogCancelled);
  if (run.DialogCancelled) return;

  screen::MenuItems items;
  // Item 0 holds the keys the menu accepts, one for each of items 1 to 4.
  items[0] = "1234";
  items[1] = "EDI file (REG1TEST)";
  items[2] = "ADIF file";
  items[3] = "Cabrillo file";
  items[4] = "ADIF of all bands";
  const char answer = screen::NumberedMenu(s, items,
                                           {.title = "EDI files",
                                            .header = "Which file to write?",
                                            .footer = "ESC to " + s.texts.EscMenuWord,
                                            .help = kPostContestHelp,
                                            .doubleSpaced = true});
  // Esc, or any answer outside '1' to '4', leaves without writing.
  if (answer < '1' || answer > '4') return;
  // Depends on ExportFormat listing kEdi, kAdif, kCabrillo, kAdifOfDate in the menu's order, so
  // '1' maps to kEdi and '4' to kAdifOfDate.
  const ExportFormat format = static_cast<ExportFormat>(answer - '1');
  const std::vector<std::string> lines = WriteExport(run, dataFile, format);

  // The outcome, the faults cut to what fits.
  screen::ScreenCopy copy = screen::SaveScreen(s);
  screen::OpenWindow(s, 5, 4, 76, 22, s.colours.ScreenBackground, s.colours.DialogText,
                     "EDI files");
  // Rows 2 to 15 hold up to 14 lines.
  for (size_t i = 0; i < lines.size() && i < kShownLines; ++i) {
    screen::WriteAt(s, 2, static_cast<int>(i) + 2, Cut(lines[i], kLineWidth));
  }
  // With 20 lines, 14 are shown, and row 16 reads "... and 6 more".
  if (lines.size() > kShownLines) {
    screen::WriteAt(s, 2, static_cast<int>(kShownLines) + 2,
                    "... and " + std::to_string(lines.size() - kShownLines) + " more");
  }
  // The prompt goes on row 17, just below the overflow row.
  screen::WriteAt(s, 2, 17, Cut(screen::MessagePrompt(s, "\x1B"), kLineWidth));
  screen::GetKeyFrom(s, "\r", true, kPostContestHelp);
  screen::RestoreScreen(s, copy);
}

}  // namespace setup
