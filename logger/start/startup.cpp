#include "logger/start/startup.h"

#include <filesystem>
#include <map>

#include "logger/start/main_menu.h"
#include "platform/module_loader.h"
#include "platform/printer_device.h"
#include "screen/files.h"
#include "screen/window.h"

namespace logger {
namespace {

// The largest amount of memory that is still too little to run.
constexpr int64_t kTooLittleMemory = 146058;

bool IsRootDirectory(const std::string& dir) {
  return dir.find_first_not_of('/') == std::string::npos;
}

}  // namespace

SetupLoader ModuleSetupLoader() {
  return [](const std::string& modulePath, const SetupRunView& run,
            std::string& error) -> std::shared_ptr<SetupComponent> {
    std::shared_ptr<platform::LoadedModule> module = platform::LoadModule(modulePath, error);
    if (!module) return nullptr;
    auto factory = reinterpret_cast<SetupFactory>(module->Symbol(kSetupFactoryName));
    if (factory == nullptr) {
      error = std::string(kSetupFactoryName) + " not found in " + modulePath;
      return nullptr;
    }
    SetupComponent* component = factory(run);
    if (component == nullptr) {
      error = "the set-up component did not start";
      return nullptr;
    }
    // The module stays loaded for as long as its component lives.
    return std::shared_ptr<SetupComponent>(component, [module](SetupComponent* p) { delete p; });
  };
}

int RunMirvak(RunContext& state, std::ostream& out, const SetupLoader& loadSetup) {
  screen::InitScreen(state.screen);

  if (state.environment.AvailableMemory() <= kTooLittleMemory) {
    out << "Not enough memory to run Mirvak - program aborted\n";
    return 0;
  }

  state.HomeDirectory = screen::ProgramDirectory(state.environment, "MIRVAK");
  if (!state.HomeDirectory.empty()) {
    // Held as an absolute path: files below it are named from it after the
    // directory change too.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(state.HomeDirectory, error);
    if (!error) state.HomeDirectory = absolute.lexically_normal().string();
    while (state.HomeDirectory.size() > 1 && state.HomeDirectory.back() == '/') {
      state.HomeDirectory.pop_back();
    }
  }
  if (state.HomeDirectory.empty() || !screen::DirectoryExists(state.disk, state.HomeDirectory)) {
    out << "Could not locate Mirvak files - program aborted\n"
        << "Try change directory to the Mirvak main directory\n";
    return 0;
  }
  if (IsRootDirectory(state.HomeDirectory)) {
    out << "Mirvak must not be installed in the root directory - program aborted\n";
    return 0;
  }
  if (!state.environment.ChangeDirectory(state.HomeDirectory)) {
    out << "Could not locate Mirvak files - program aborted\n"
        << "Try change directory to the Mirvak main directory\n";
    return 0;
  }
  state.screen.homeDirectory = state.HomeDirectory;
  state.screen.disk = &state.disk;

  const std::string moduleFile = state.HomeDirectory + "/MIRVAK.OVR";
  if (!screen::FileExists(state.disk, moduleFile)) {
    out << "MIRVAK.OVR missing - program aborted\n";
    return 0;
  }
  std::string error;
  std::shared_ptr<SetupComponent> setup = loadSetup(moduleFile, SetupRunViewOf(state), error);
  if (!setup) {
    out << "MIRVAK.OVR cannot be loaded - program aborted\n" << error << "\n";
    return 0;
  }

  state.setupComponent = setup.get();
  uint8_t setupByte = 0;
  setup->StartupStep1(setupByte);
  setup->StartupStep2();
  uint16_t word = 0;
  setup->LoadDxccTable(setupByte, word, state.DxccEntryCount);

  // The printers as the set-up names them (a test may have put in its own).
  std::unique_ptr<platform::PrinterDevice> printers;
  if (state.printer == nullptr) {
    std::map<int, platform::PrinterTarget> targets;
    for (int n = 1; n <= 3; ++n) {
      const std::string& target = state.setup.PrinterTargets[static_cast<size_t>(n)];
      if (!target.empty()) targets[n] = platform::ParsePrinterTarget(target);
    }
    printers = std::make_unique<platform::ConfiguredPrinters>(std::move(targets));
    state.printer = printers.get();
  }

  WarnWhenDiskIsLow(state);

  if (state.DxccEntryCount > 0) MainMenuLoop(state, *setup);

  setup->ShutdownStep1(state.DxccEntryCount);
  setup->ShutdownStep2();
  setup->EntrySwitch(0);
  state.setupComponent = nullptr;
  if (printers) state.printer = nullptr;
  return 0;
}

}  // namespace logger
