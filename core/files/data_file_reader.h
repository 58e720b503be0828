#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/files/contest_files.h"
#include "core/files/test_defaults_keys.h"

namespace core {

/// Reads the bytes of a data file into a cleared log and the test defaults:
/// header, operators (then the defaults are normalised) and at most 1999 QSOs,
/// each with its Rover, Dxcc and RawCallSpan worked out. QsoCount becomes the
/// number of QSOs read. onQso, when given, is called after each QSO with that
/// number. Gives false, reading nothing, when the first line is not
/// "[Mirvak Data]".
bool ParseBandLog(std::string_view bytes, BandLog& log, TestDefaults& defaults,
                  const DxccDatabase& dxcc, const std::function<void(int loaded)>& onQso = {});

/// Loads a data file into the (cleared) band log and the test defaults, with
/// the "Loading data" window and its bar when showProgress is set; then the
/// exchange kind of the loaded defaults is decided and a list loaded. Sets
/// dialogCancelled on a file that is not a data file (only when progress is
/// shown, after a message box) and, with emptyIsError, when no QSO was read.
/// The caller re-checks the log afterwards. The window state is put back; the
/// progress window stays on the page.
void LoadBandLog(ContestFiles& files, const std::string& fileName, bool showProgress,
                 bool emptyIsError);

}  // namespace core
