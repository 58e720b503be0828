#pragma once
#include <cstdint>
#include <string>

namespace logger {

struct LoggerState;

/// The set-up component: the user's configuration and its screens, the
/// post-contest functions and several tools of the entry screen. It lives in
/// the module MIRVAK.OVR; the logger reaches it only through this interface.
/// Each method is one entry point; the comments say what the logger relies on.
class SetupComponent {
 public:
  virtual ~SetupComponent() = default;

  // Start and end.
  /// Reads the configuration; fills the set-up byte handed to LoadDxccTable.
  virtual void StartupStep1(uint8_t& setupByte) = 0;
  virtual uint8_t StartupStep2() = 0;
  /// Loads the DXCC prefix table; entryCount 0 means there is none.
  virtual void LoadDxccTable(uint8_t setupByte, uint16_t& word, uint16_t& entryCount) = 0;
  virtual void ShutdownStep1(uint16_t entryCount) = 0;
  virtual void ShutdownStep2() = 0;
  virtual void EntrySwitch(uint8_t value) = 0;

  // Main menu.
  virtual void ChangeSetup() = 0;

  // Contest start: may set DialogCancelled.
  virtual void BeforeEntry() = 0;
  virtual void AskComment(std::string& comment) = 0;
  virtual void ChooseOperator(const std::string& ownRawCall, uint8_t& currentOperator) = 0;
  virtual void MultibandPrepare() = 0;
  virtual void MultibandKeep() = 0;

  // Post-contest menu.
  virtual void LogAndPrint() = 0;
  virtual void EdiFiles() = 0;
  virtual void StatisticInformation() = 0;
  virtual void QslCardServices() = 0;
  virtual void CallsAndWwls() = 0;
  virtual void FileManipulations() = 0;
};

/// The name of the module's one exported function, of type SetupFactory.
inline constexpr const char* kSetupFactoryName = "MirvakCreateSetupComponent";
using SetupFactory = SetupComponent* (*)(LoggerState& state);

}  // namespace logger
