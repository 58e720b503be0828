#pragma once
#include <string>

#include "core/files/contest_files.h"
#include "tools/upgrade/progress_log.h"
#include "tools/upgrade/rescore.h"

namespace upgrade {

/// The message of a file that is in neither format.
inline constexpr std::string_view kSkippedMessage = "  Conversion skipped";
/// The message of a file with a QSO whose DXCC entity is not known.
inline constexpr std::string_view kDxccMissingMessage = "   DXCC(s) not found";

/// How the conversion of one data file ended.
enum class Conversion {
  kSkipped,    ///< neither format: the file is left as it was
  kEmpty,      ///< no QSO read: the file is left unwritten
  kConverted,  ///< rewritten in the current format
  kFailed,     ///< the file could not be read or written (error says why)
};

struct ConversionResult {
  Conversion outcome = Conversion::kSkipped;
  std::string error;
};

/// Converts the data file at path: reads it in the version-2 or the current
/// format into files' log and defaults (both reset first, Band set to band),
/// recomputes distances, points and statuses, re-checks the log and writes it
/// back in the current format under the same name. The messages of the file
/// go to progress.
ConversionResult ConvertDataFile(const std::string& path, char band, core::ContestFiles& files,
                                 const RescoreContext& context, ProgressLog& progress);

}  // namespace upgrade
