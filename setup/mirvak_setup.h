#pragma once
#include "logger/start/setup_component.h"
#include "setup/file_manipulations.h"
#include "setup/post_contest_log.h"
#include "setup/setup_config.h"

namespace setup {

/// The set-up component: reads MIRVAK.INI, loads the DXCC table, and offers
/// the set-up and post-contest functions. It works on the run through run
/// and on the band being logged through the view the contest start attaches.
class MirvakSetup : public logger::SetupComponent {
 public:
  explicit MirvakSetup(const logger::SetupRunView& run) : run_(run) {}

  void StartupStep1(uint8_t& setupByte) override;
  uint8_t StartupStep2() override { return 0; }
  void LoadDxccTable(uint8_t setupByte, uint16_t& word, uint16_t& entryCount) override;
  void ShutdownStep1(uint16_t) override {}
  void ShutdownStep2() override {}
  void EntrySwitch(uint8_t value) override;
  void AttachBand(const logger::SetupBandView* band) override { band_ = band; }

  void ChangeSetup() override;
  void FirstStart() override;
  void SystemMenu() override;

  // Contest start (contest_start.cpp).
  void BeforeEntry() override;
  void AskComment(std::string& comment) override;
  void ChooseOperator(const std::string& ownRawCall, uint8_t& currentOperator) override;
  void MultibandPrepare() override;
  void MultibandKeep() override;

  void LogAndPrint() override;
  void EdiFiles() override;
  void StatisticInformation() override;
  void QslCardServices() override;
  void CallsAndWwls() override;
  void FileManipulations() override;

  // Entry loop tools (entry_tools.cpp).
  void OpenCallDatabase(std::string& fileName) override;
  void PrepareBand(char band) override;
  void FirstQsoDated(int32_t date) override;
  void SaveCopy() override;
  void ChooseMode(uint8_t& modeRequest) override;
  void DosShell(std::string& dataFileName) override;
  void ExitMenu(uint8_t& entryExit) override;

  // Word interpretation (complete_locator.cpp).
  std::string CompleteLocator(const std::string& word) override;

  /// The stations of a loaded log into the call database (calls_and_wwls.cpp).
  void CallsAndWwlsOf(const PostContestLog& chosen);

  /// The figures and the square map of a loaded log, with the map picture
  /// beside its data file (statistic_information.cpp).
  void StatisticsOf(const PostContestLog& chosen);

  /// A loaded log as a list in a file beside it or on the printer
  /// (log_and_print.cpp).
  void ListLog(const PostContestLog& chosen, bool toPrinter);

  /// The QSL marks of a loaded log, set in bulk and saved with the log, and
  /// the labels of the cards to send (qsl_card_services.cpp).
  void QslServicesOf(PostContestLog& chosen);

  /// Copies a contest to the backup directory, or moves it to TRASH after
  /// asking twice (file_manipulations.cpp).
  void ManipulateContest(const ContestEntry& contest, bool remove);

  /// The configuration as read at start-up, or as last saved.
  const SetupConfig& Config() const { return config_; }

 private:
  std::string IniPath() const;

  logger::SetupRunView run_;
  /// The band being logged; nullptr while none is.
  const logger::SetupBandView* band_ = nullptr;
  SetupConfig config_;
  /// The key lines of MIRVAK.INI that the start could not read.
  std::vector<RefusedSetupLine> refused_;
};

}  // namespace setup
