#include "logger/start/startup.h"

#include <filesystem>

#include "logger/start/home_directory.h"
#include "logger/start/main_menu.h"
#include "logger/start/run_devices.h"
#include "platform/module_loader.h"
#include "screen/files.h"
#include "screen/message_box.h"
#include "screen/window.h"

namespace logger {
namespace {

// The largest amount of memory that is still too little to run.
constexpr int64_t kTooLittleMemory = 146058;

// The exit code of a start-up that could not go on.
constexpr int kRefused = 1;

bool IsRootDirectory(const std::string& dir) {
  return dir.find_first_not_of('/') == std::string::npos;
}

// Tells how to start again from the right place.
void NoHome(std::ostream& out) {
  out << "Could not locate Mirvak files - program aborted\n"
      << "Try change directory to the Mirvak main directory\n";
}

// Finds the home directory, fills a home of the user's own from the shipped
// files, and makes it the current directory. False after a refusal on out.
bool EnterHome(RunContext& state, std::ostream& out, HomeFill& fill) {
  core::HomeLocation home = core::LocateHome(state.environment, state.disk);
  state.HomeDirectory = home.directory;
  if (!state.HomeDirectory.empty()) {
    // Held as an absolute path: files below it are named from it after the
    // directory change too.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(state.HomeDirectory, error);
    if (!error) state.HomeDirectory = absolute.lexically_normal().string();
    while (state.HomeDirectory.size() > 1 && state.HomeDirectory.back() == '/') {
      state.HomeDirectory.pop_back();
    }
    home.directory = state.HomeDirectory;
  }
  if (!home.shippedFiles.empty() && !IsRootDirectory(home.directory)) {
    fill = FillHome(state.disk, home);
    if (!fill.ok) {
      out << "Could not fill " << home.directory << " - program aborted\n" << fill.error << "\n";
      return false;
    }
  }
  if (state.HomeDirectory.empty() || !screen::DirectoryExists(state.disk, state.HomeDirectory)) {
    NoHome(out);
    return false;
  }
  if (IsRootDirectory(state.HomeDirectory)) {
    out << "Mirvak must not be installed in the root directory - program aborted\n";
    return false;
  }
  if (!state.environment.ChangeDirectory(state.HomeDirectory)) {
    NoHome(out);
    return false;
  }
  state.screen.homeDirectory = state.HomeDirectory;
  state.screen.disk = &state.disk;
  return true;
}

// Loads the set-up component from the home directory. Nullptr after a
// refusal on out.
std::shared_ptr<SetupComponent> LoadSetupModule(RunContext& state, std::ostream& out,
                                                const SetupLoader& loadSetup) {
  const std::string moduleFile = state.HomeDirectory + "/MIRVAK.OVR";
  if (!screen::FileExists(state.disk, moduleFile)) {
    out << "MIRVAK.OVR missing - program aborted\n";
    return nullptr;
  }
  std::string error;
  std::shared_ptr<SetupComponent> setup = loadSetup(moduleFile, SetupRunViewOf(state), error);
  if (!setup) out << "MIRVAK.OVR cannot be loaded - program aborted\n" << error << "\n";
  return setup;
}

// Why the DXCC table came out empty, as the refusal says it.
std::string DxccProblem(RunContext& state) {
  const std::string directory = state.HomeDirectory + "/DATABASE";
  if (state.disk.KindOf(directory) != platform::EntryKind::kDirectory) {
    return "DATABASE directory missing - program aborted";
  }
  const std::string file = directory + "/MIRVAK.DXC";
  switch (state.disk.KindOf(file)) {
    case platform::EntryKind::kFile:
      break;
    case platform::EntryKind::kMissing:
      return "DATABASE/MIRVAK.DXC missing - program aborted";
    default:
      return "DATABASE/MIRVAK.DXC is not a file - program aborted";
  }
  if (!state.disk.ReadHead(file, 1)) return "DATABASE/MIRVAK.DXC cannot be read - program aborted";
  return "DATABASE/MIRVAK.DXC holds no DXCC prefixes - program aborted";
}

// Says where the files of a home that was just filled are.
void ShowNewHome(RunContext& state) {
  screen::MessageBox(state.screen, true, screen::kNoticeScheme, " ", "Welcome to Mirvak",
                     "Your contest files are in",
                     ShortPath(state.HomeDirectory, state.environment, 30), 11);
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
    return kRefused;
  }
  HomeFill fill;
  if (!EnterHome(state, out, fill)) return kRefused;
  std::shared_ptr<SetupComponent> setup = LoadSetupModule(state, out, loadSetup);
  if (!setup) return kRefused;

  state.setupComponent = setup.get();
  uint8_t setupByte = 0;
  setup->StartupStep1(setupByte);
  setup->StartupStep2();
  uint16_t word = 0;
  setup->LoadDxccTable(setupByte, word, state.DxccEntryCount);

  RunDevices devices;
  const std::string keyerProblem = OpenRunDevices(state, devices);
  // A saved set-up that names other devices has them opened at once.
  state.reopenDevices = [&state, &devices] {
    CloseRunDevices(state, devices);
    const std::string problem = OpenRunDevices(state, devices);
    if (!problem.empty()) ShowKeyerProblem(state.screen, problem);
  };
  int exitCode = 0;
  if (state.DxccEntryCount == 0) {
    // Without DXCC entities no QSO could ever be complete. Said before the
    // screen is touched, like the other refusals.
    out << DxccProblem(state) << "\n";
    exitCode = kRefused;
  } else {
    if (fill.firstFill) ShowNewHome(state);
    WarnWhenDiskIsLow(state);
    if (!keyerProblem.empty()) ShowKeyerProblem(state.screen, keyerProblem);
    setup->FirstStart();
    MainMenuLoop(state, *setup);
  }

  setup->ShutdownStep1(state.DxccEntryCount);
  setup->ShutdownStep2();
  setup->EntrySwitch(0);
  state.setupComponent = nullptr;
  state.reopenDevices = nullptr;
  CloseRunDevices(state, devices);
  return exitCode;
}

}  // namespace logger
