#include "logger/tools/alt_switch.h"

#include <string>

#include "logger/entry/entry_colours.h"

namespace logger {
namespace {

constexpr int kStatusRow = 24;  // the free row below the entry line

std::string OnOff(bool on) { return on ? "on " : "off"; }

}  // namespace

void ShowSwitchStates(BandSession& s) {
  const SetupValues& setup = s.run.setup;
  const std::string line = "Side tone " + OnOff(setup.SidetoneOn) + "   Call database lookup " +
                           OnOff(setup.CallDatabaseInUse);
  PutOnPage(s.run.screen, 3, kStatusRow, line,
            EntryScreenColours(s.run.screen.colours).Frame.Attr());
}

void AltSwitch(BandSession& s, int which) {
  SetupValues& setup = s.run.setup;
  if (which == 0) {
    setup.SidetoneOn = !setup.SidetoneOn;  // the keyer reads it each time it keys
  } else if (setup.CallDatabaseInUse) {
    setup.CallDatabaseInUse = false;
  } else {
    // The database is opened when the band starts with the lookup on; turned
    // on later, it is opened now, and the lookup stays off without it.
    if (!s.callDatabase.IsOpen() && s.run.setupComponent != nullptr) {
      std::string fileName = setup.CallDatabaseFile;
      s.run.setupComponent->OpenCallDatabase(fileName);
    }
    setup.CallDatabaseInUse = s.callDatabase.IsOpen();
  }
  ShowSwitchStates(s);
}

}  // namespace logger
