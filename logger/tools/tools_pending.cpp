// The tools of the entry screen's layers that are still being built; each
// says so in a box until its own file replaces it here.
#include "logger/tools/alt_switch.h"
#include "logger/tools/calculator.h"
#include "logger/tools/call_information.h"
#include "logger/tools/change_user.h"
#include "logger/tools/delete_qso.h"
#include "logger/tools/insert_qso.h"
#include "logger/tools/not_available.h"
#include "logger/tools/note.h"
#include "logger/tools/prep_menu.h"
#include "logger/tools/station_tools.h"
#include "logger/tools/statistics.h"
#include "logger/tools/system_menu.h"

namespace logger {

void Note(BandSession& s) { ShowNotAvailable(s.run.screen, "Note"); }
void ShowStatistics(BandSession& s, char) { ShowNotAvailable(s.run.screen, "Statistics"); }
void ChangeUser(BandSession& s) { ShowNotAvailable(s.run.screen, "Operator"); }
bool InsertQso(BandSession& s) {
  ShowNotAvailable(s.run.screen, "Insert QSO");
  return false;
}
bool DeleteQso(BandSession& s) {
  ShowNotAvailable(s.run.screen, "Delete QSO");
  return false;
}
void Calculator(BandSession& s) { ShowNotAvailable(s.run.screen, "Calculator"); }
void AltIKey(BandSession& s) { ShowNotAvailable(s.run.screen, "Information"); }
void AltSwitch(BandSession& s, int) { ShowNotAvailable(s.run.screen, "Switch"); }
void SystemMenu(BandSession& s) { ShowNotAvailable(s.run.screen, "System"); }
void PrepMenu(BandSession& s) { ShowNotAvailable(s.run.screen, "Test defaults"); }
void PrintMenu(BandSession& s) { ShowNotAvailable(s.run.screen, "Print"); }
void EditMessages(BandSession& s, char) { ShowNotAvailable(s.run.screen, "Messages"); }
void SendBearing(BandSession& s, int, int, double) { ShowNotAvailable(s.run.screen, "Rotator"); }

}  // namespace logger
