#include "logger/start/startup.h"

#include <filesystem>
#include <map>

#include "logger/start/home_directory.h"
#include "logger/start/main_menu.h"
#include "platform/module_loader.h"
#include "platform/parallel_port_lines.h"
#include "platform/printer_device.h"
#include "platform/serial_port_lines.h"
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

// The printers as the set-up names them. Nullptr when a test has put in its
// own, which is then left in place.
std::unique_ptr<platform::PrinterDevice> OpenPrinters(RunContext& state) {
  if (state.printer != nullptr) return nullptr;
  std::map<int, platform::PrinterTarget> targets;
  for (int n = 1; n <= 3; ++n) {
    const std::string& target = state.setup.PrinterTargets[static_cast<size_t>(n)];
    if (!target.empty()) targets[n] = platform::ParsePrinterTarget(target);
  }
  auto printers = std::make_unique<platform::ConfiguredPrinters>(std::move(targets));
  state.printer = printers.get();
  return printers;
}

// The port that keys the transmitter, as the set-up names it, opened once
// for the whole run. Nullptr when there is none to open, when a test has put
// in its own, or when the device cannot be opened: keying then beeps, and
// problem says which device and why, for the operator to hear before the
// contest rather than at the first CQ.
std::unique_ptr<platform::PortLines> OpenKeyerPort(RunContext& state, std::string& problem) {
  const SetupValues& setup = state.setup;
  if (state.keyerPort != nullptr || setup.KeyerKind == 3) return nullptr;
  std::string error;
  std::string device;
  std::unique_ptr<platform::PortLines> port;
  if (setup.KeyerPort == 1) {
    device = setup.KeyerDevice.empty() ? "/dev/ttyS0" : setup.KeyerDevice;
    port = platform::SerialPortLines::Open(device, error);
  } else if (setup.KeyerPort == 2 || setup.KeyerPort == 4) {
    using Off = platform::ParallelPortLines::OffStyle;
    device = setup.KeyerDevice.empty() ? "/dev/parport0" : setup.KeyerDevice;
    port = platform::ParallelPortLines::Open(
        device, setup.KeyerPort == 2 ? Off::kFixed : Off::kReadModifyWrite, error);
  }
  if (!port && !device.empty()) problem = device + (error.empty() ? "" : ": " + error);
  state.keyerPort = port.get();
  return port;
}

// Says that the keyer cannot key, and which device it tried.
void ShowKeyerProblem(RunContext& state, const std::string& problem) {
  constexpr uint16_t kKeyerSetupHelp = 405;
  screen::MessageBox(state.screen, true, screen::kWarningScheme, "\x1b",
                     state.screen.texts.AlertTitle,
                     "Keyer port not open, CW beeps:", problem.substr(0, 30), kKeyerSetupHelp);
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

  std::unique_ptr<platform::PrinterDevice> printers = OpenPrinters(state);
  std::string keyerProblem;
  std::unique_ptr<platform::PortLines> keyerPort = OpenKeyerPort(state, keyerProblem);
  int exitCode = 0;
  if (state.DxccEntryCount == 0) {
    // Without DXCC entities no QSO could ever be complete. Said before the
    // screen is touched, like the other refusals.
    out << DxccProblem(state) << "\n";
    exitCode = kRefused;
  } else {
    if (fill.firstFill) ShowNewHome(state);
    WarnWhenDiskIsLow(state);
    if (!keyerProblem.empty()) ShowKeyerProblem(state, keyerProblem);
    setup->FirstStart();
    MainMenuLoop(state, *setup);
  }

  setup->ShutdownStep1(state.DxccEntryCount);
  setup->ShutdownStep2();
  setup->EntrySwitch(0);
  state.setupComponent = nullptr;
  if (printers) state.printer = nullptr;
  if (keyerPort) state.keyerPort = nullptr;
  return exitCode;
}

}  // namespace logger
