// mirvak: the contest logger.
#include <iostream>
#include <memory>

#include "logger/start/run_context.h"
#include "logger/start/startup.h"
#include "platform/alsa_voice_driver.h"
#include "platform/console.h"
#include "platform/posix_disk.h"
#include "platform/posix_environment.h"
#include "platform/posix_keyer_link.h"
#include "platform/system_clock.h"
#include "platform/tcp_rotator.h"
#include "screen/screen.h"

int main() {
  platform::SystemClock clock;
  platform::Console console(clock);
  platform::PosixEnvironment environment;
  platform::PosixDisk disk;
  screen::Screen screen(console, console, clock, &console);
  platform::TcpRotator rotator;
  platform::AlsaVoiceDriver voice("default");
  platform::PosixKeyerLink keyerLink;
  // The devices are locals of main, so the pointers stored in state stay valid until RunMirvak
  // returns.
  auto state = std::make_unique<logger::RunContext>(screen, environment, disk);
  state->rotator = &rotator;
  state->voiceDriver = &voice;
  state->keyerLink = &keyerLink;
  // RunMirvak's result becomes the process exit status. Its text output goes to std::cout.
  return logger::RunMirvak(*state, std::cout, logger::ModuleSetupLoader());
}
