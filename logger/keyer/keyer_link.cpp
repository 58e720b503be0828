#include "logger/keyer/keyer_link.h"

#include "screen/message_box.h"

namespace logger {

namespace {

constexpr uint16_t kWarningHelp = 9;

}  // namespace

void SendKeyerLinkPayload(BandSession& s, const std::string& payload) {
  RunContext& run = s.run;
  if (run.setup.KeyerKind != 3 || run.keyerLink == nullptr) return;
  const platform::KeyerLinkResult result = run.keyerLink->Send(run.setup.KeyerLinkTarget, payload);
  if (result == platform::KeyerLinkResult::kSent) {
    run.KeyerLinkProblemShown = false;
    return;
  }
  // Once until the link works again: an operator who keys on without the
  // keyer program is not stopped by a box at every key.
  if (run.KeyerLinkProblemShown) return;
  run.KeyerLinkProblemShown = true;
  screen::Screen& scr = run.screen;
  screen::MessageBox(scr, true, screen::kWarningScheme, "\x1b", scr.texts.AlertTitle,
                     "Keyer link: " + std::string(platform::KeyerLinkProblem(result)), "",
                     kWarningHelp);
}

}  // namespace logger
