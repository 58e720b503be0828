#include "logger/entry/entry_hooks.h"

#include "logger/find/find_qsos.h"
#include "logger/find/list_screen.h"

namespace logger {

// Empty until their tools are built; see the header.

void ShowWholeLogHook(BandSession& s) { ShowLogInOrder(s); }
void ChooseEditQsoHook(BandSession&) {}
void FindInLogHook(BandSession& s, const std::string& entryLine) { FindQsos(s, false, entryLine); }
void EditLastQsoHook(BandSession&) {}

void SendCwMessageHook(BandSession&, char, int) {}
void KeyerLinkHook(BandSession&, const std::string&) {}
void StopParallelKeyerHook(BandSession&) {}
void InstallTabPttHook(BandSession&) {}
void RemoveTabPttHook(BandSession&) {}

}  // namespace logger
