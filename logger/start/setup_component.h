#pragma once
#include <cstdint>
#include <string>

#include "logger/start/setup_views.h"

namespace logger {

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
  /// The band being logged from now on, until the next call; nullptr when no
  /// band is. The contest start hands it over with each session it builds
  /// and takes it back before it drops the session.
  virtual void AttachBand(const SetupBandView* band) = 0;

  // Main menu.
  virtual void ChangeSetup() = 0;
  /// Before the main menu is first shown: a station that has no set-up yet is
  /// walked through what a contest needs. Components without one do nothing.
  virtual void FirstStart() {}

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

  // Entry loop.
  /// Names the call database file in fileName and opens it into the
  /// logger's call database; the loop closes it at its end.
  virtual void OpenCallDatabase(std::string& fileName) = 0;
  virtual void PrepareBand(char band) = 0;
  /// QSO 1 of the log received its date.
  virtual void FirstQsoDated(int32_t date) = 0;
  /// Copies the band's data file to the backup place.
  virtual void SaveCopy() = 0;
  /// Lets the operator choose the mode of new QSOs (255 = automatic).
  virtual void ChooseMode(uint8_t& modeRequest) = 0;
  /// Runs the user's shell and brings the screen back.
  virtual void DosShell(std::string& dataFileName) = 0;
  /// The exit menu of F10: sets entryExit non-zero to leave the band.
  virtual void ExitMenu(uint8_t& entryExit) = 0;

  // Function-key layers.
  /// Shift+F9: the set-up screen over the entry screen, which is put back.
  virtual void SystemMenu() {}

  // Word interpretation.
  /// Completes a locator typed without its field letters (such as 58TD).
  virtual std::string CompleteLocator(const std::string& word) = 0;
};

/// The name of the module's one exported function, of type SetupFactory.
inline constexpr const char* kSetupFactoryName = "MirvakCreateSetupComponent";
using SetupFactory = SetupComponent* (*)(const SetupRunView& run);

}  // namespace logger
