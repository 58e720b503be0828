// "Statistic information" of the post-contest menu: the figures and the map
// of a chosen log, and the map as a picture beside its data file.
#include "core/model/log_list.h"
#include "core/model/log_statistics.h"
#include "core/model/square_map.h"
#include "logger/tools/statistics_pages.h"
#include "platform/program_runner.h"
#include "screen/message_box.h"
#include "setup/mirvak_setup.h"

namespace setup {

void MirvakSetup::StatisticInformation() {
  std::unique_ptr<PostContestLog> chosen = ChoosePostContestLog(run_);
  if (!chosen) return;
  StatisticsOf(*chosen);
}

void MirvakSetup::StatisticsOf(const PostContestLog& chosen) {
  screen::Screen& scr = run_.screen;
  const core::LogStatistics st =
      core::ComputeLogStatistics(chosen.log, run_.dxcc, chosen.log.QsoCount);
  const std::string own = chosen.defaults.OwnWWL.str();
  const std::string title =
      chosen.defaults.OwnCall.str() + " " + own + " " + chosen.log.Comment.str();
  const std::string mapFile = core::FileBeside(chosen.fileName, ".SVG");
  const platform::WriteResult written =
      run_.disk.WriteWhole(mapFile, core::SquareMapSvg(st, own, title));
  logger::ShowStatisticsPages(scr, st);
  logger::ShowSquareMap(scr, st, own);
  const size_t slash = mapFile.rfind('/');
  const std::string shortName = mapFile.substr(slash == std::string::npos ? 0 : slash + 1);
  if (written.ok) {
    // A PNG beside it when a converter is installed; the SVG serves without.
    const std::string png = core::FileBeside(mapFile, ".PNG");
    const bool pngToo = platform::ProgramOnPath("rsvg-convert") &&
                        platform::RunProgram({"rsvg-convert", "-o", png, mapFile}, 10000);
    screen::MessageBox(scr, true, screen::kNoticeScheme, " ", "Square map", "Map picture written",
                       pngToo ? core::FileBeside(shortName, ".SVG and .PNG") : shortName, 0);
  } else {
    screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Square map",
                       "Map picture not written", written.error.substr(0, 30), 0);
  }
}

}  // namespace setup
