#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F10 in a multiband contest: the "New band" window lists the set-up
/// bands; a letter of another band sets NextBand and EntryExit 1, which ends
/// the entry loop for the contest to start that band. Esc, or the band being
/// logged, changes nothing.
void NewBand(BandSession& s);

}  // namespace logger
