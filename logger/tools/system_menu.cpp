#include "logger/tools/system_menu.h"

#include "logger/start/setup_component.h"
#include "logger/tools/not_available.h"

namespace logger {

void SystemMenu(BandSession& s) {
  if (s.run.setupComponent == nullptr) {
    ShowNotAvailable(s.run.screen, "System");
    return;
  }
  s.run.setupComponent->SystemMenu();
}

}  // namespace logger
