#include "logger/tools/prep_menu.h"

#include "core/geography/derived_exchange.h"
#include "core/geography/locator.h"
#include "core/model/exchange_kind.h"
#include "core/model/test_defaults.h"
#include "logger/defaults/test_defaults_editor.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/score_refresh.h"
#include "logger/views/main_screen.h"
#include "screen/message_box.h"

namespace logger {
namespace {

constexpr size_t kOwnRawCallWidth = 6;

/// What the band derives from its rules before the first QSO: the own
/// position and home call, and how the optional exchange is read.
void TakeNewRules(BandSession& s) {
  RunContext& run = s.run;
  core::NormaliseTestDefaults(s.defaults);
  s.log.OwnPosition = core::WwlToPosition(s.defaults.OwnWWL);
  run.OwnRawCall = core::RawCallText(run.dxcc, s.defaults.OwnCall).substr(0, kOwnRawCallWidth);
  s.log.ExchangeKind = core::kExchangeFreeText;
  if (!s.defaults.OptionalExchangeType.empty()) {
    s.log.ExchangeKind =
        core::DecideExchangeKind(run.disk, run.HomeDirectory, s.defaults.OptionalExchangeType);
    if (s.log.ExchangeKind == core::kExchangeList) {
      core::LoadExchangeList(run.disk, run.HomeDirectory, s.defaults.OptionalExchangeType,
                             s.log.ExchangeList, s.log.ExchangeKind);
    }
  }
}

}  // namespace

void PrepMenu(BandSession& s) {
  RunContext& run = s.run;
  // The contest's rules are fixed once a QSO has been scored by them.
  if (s.log.QsoCount > 1) {
    screen::MessageBox(run.screen, true, screen::kNoticeScheme, "\x1b", "Test defaults",
                       "Only before the first QSO", "of the band", 0);
    return;
  }
  const char band = run.setup.TestDefaultsPerBand ? s.log.Band : ' ';
  const TestDefaultsEdit edit =
      EditTestDefaults(run.screen, DefaultsFilesOf(run), band, s.defaults, {.confirm = true});
  run.DialogCancelled = false;  // a refused save has been reported; the band goes on
  if (!edit.changed) return;
  TakeNewRules(s);
  // The heading, the title and the columns follow the new rules; the QSO
  // being typed starts again under them.
  if (s.mainScreen != nullptr) DrawMainScreen(s, *s.mainScreen);
  ClearEntry(s);
  RefreshScore(s, true);
}

}  // namespace logger
