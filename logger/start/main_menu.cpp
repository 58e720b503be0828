/*
 * Runs the program's two numbered menus and the start-up disk check. MainMenuLoop redraws the main
 * menu on each pass and sends the answer to a contest start, the post-contest menu or the set-up
 * change. It returns only on answer 27, which F10 gives through f10Quits. PostContestMenu sends
 * its six items to the set-up component and returns on any other answer.
 */
#include "logger/start/main_menu.h"

#include "core/files/disk_space.h"
#include "logger/start/contest_start.h"
#include "logger/start/multiband_contest.h"
#include "screen/menu.h"

namespace logger {

void MainMenuLoop(RunContext& run, SetupComponent& setup) {
  for (;;) {
    screen::MenuItems items;
    // Entry 0 depends on the number of set-up bands: "12-345" for a single band, "12345"
    // otherwise.
    items[0] = run.setup.SetupBands.size() == 1 ? "12-345" : "12345";
    items[1] = "Start contest from scratch";
    items[2] = "Continue contest on old data";
    items[3] = "Multiband contest";
    items[4] = "Post contest data work";
    items[5] = "Change set-up";
    char answer = screen::NumberedMenu(run.screen, items,
                                       {.title = "Main menu",
                                        .header = "Please select number",
                                        .footer = "F10 to quit",
                                        .help = 11,
                                        .doubleSpaced = true,
                                        .clearWorkArea = true,
                                        .f10Quits = true});
    switch (answer) {
      // The contest's session is dropped as the menu comes back.
      case '1':
        StartFromScratch(run, setup);
        break;
      case '2':
        ContinueOnOldData(run, setup);
        break;
      case '3':
        MultibandContest(run, setup);
        break;
      case '4':
        PostContestMenu(run, setup);
        break;
      case '5':
        setup.ChangeSetup();
        break;
      // ESC (27) is the only way out of this loop. Any unknown answer just redraws the menu.
      case 27:
        return;
      default:
        break;
    }
  }
}

void PostContestMenu(RunContext& run, SetupComponent& setup) {
  for (;;) {
    screen::MenuItems items;
    // "123456" when the call database is in use, "1234-56" otherwise.
    items[0] = run.setup.CallDatabaseInUse ? "123456" : "1234-56";
    items[1] = "Log and print";
    items[2] = "EDI files";
    items[3] = "Statistic information";
    items[4] = "QSL card services";
    items[5] = "Calls and WWLs";
    items[6] = "File manipulations";
    char answer = screen::NumberedMenu(run.screen, items,
                                       {.title = "Post contest menu",
                                        .header = "Please select number",
                                        .footer = "ESC to " + run.screen.texts.EscMenuWord,
                                        .help = 16,
                                        .doubleSpaced = true,
                                        .clearWorkArea = true});
    switch (answer) {
      case '1':
        setup.LogAndPrint();
        break;
      case '2':
        setup.EdiFiles();
        break;
      case '3':
        setup.StatisticInformation();
        break;
      case '4':
        setup.QslCardServices();
        break;
      case '5':
        setup.CallsAndWwls();
        break;
      case '6':
        setup.FileManipulations();
        break;
      // Any answer other than 1 to 6, ESC included, leaves the post-contest menu. Unlike the main
      // menu, it has no case that redraws on an unknown answer.
      default:
        return;
    }
  }
}

void WarnWhenDiskIsLow(RunContext& run) {
  core::CheckDiskSpace(run.screen, run.disk, core::DiskCheck::kStartup, 0, "", run.DialogCancelled);
}

}  // namespace logger
