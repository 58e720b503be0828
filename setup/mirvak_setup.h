#pragma once
#include "logger/logger_state.h"
#include "logger/setup_component.h"
#include "setup/setup_config.h"

namespace setup {

/// The set-up component: reads MIRVAK.INI, loads the DXCC table, and offers
/// the set-up and post-contest functions.
class MirvakSetup : public logger::SetupComponent {
 public:
  explicit MirvakSetup(logger::LoggerState& state) : state_(state) {}

  void StartupStep1(uint8_t& setupByte) override;
  uint8_t StartupStep2() override { return 0; }
  void LoadDxccTable(uint8_t setupByte, uint16_t& word, uint16_t& entryCount) override;
  void ShutdownStep1(uint16_t) override {}
  void ShutdownStep2() override {}
  void EntrySwitch(uint8_t) override {}

  void ChangeSetup() override;

  void BeforeEntry() override {}
  void AskComment(std::string&) override {}
  void ChooseOperator(const std::string&, uint8_t&) override {}
  void MultibandPrepare() override {}
  void MultibandKeep() override {}

  void LogAndPrint() override { NotAvailable(); }
  void EdiFiles() override { NotAvailable(); }
  void StatisticInformation() override { NotAvailable(); }
  void QslCardServices() override { NotAvailable(); }
  void CallsAndWwls() override { NotAvailable(); }
  void FileManipulations() override { NotAvailable(); }

  /// The configuration as read at start-up.
  const SetupConfig& Config() const { return config_; }

 private:
  std::string IniPath() const;
  void NotAvailable();

  logger::LoggerState& state_;
  SetupConfig config_;
};

}  // namespace setup
