#include "logger/entry/entry_hooks.h"

#include "logger/edit/browse_edit.h"

namespace logger {

// Empty until their tools are built; see the header.

void ShowWholeLogHook(BandSession&) {}
void ChooseEditQsoHook(BandSession& s) { SelectEditQso(s); }
void FindInLogHook(BandSession&, const std::string&) {}
void EditLastQsoHook(BandSession& s) { BrowseEditQso(s); }

void SendCwMessageHook(BandSession&, char, int) {}
void KeyerLinkHook(BandSession&, const std::string&) {}
void StopParallelKeyerHook(BandSession&) {}
void InstallTabPttHook(BandSession&) {}
void RemoveTabPttHook(BandSession&) {}

}  // namespace logger
