#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/nxb/nxb_database.h"
#include "tools/nxb/nxb_error_list.h"

namespace nxb {

/// What a conversion makes, before anything is written.
struct Conversion {
  std::string Output;  ///< the text file or the database file, whole
  ErrorList Errors;
  int32_t Count = 0;  ///< records (or text lines) counted, without "{" ones
};

/// The database as text, one line per record in file order. Each record is normalised;
/// order and locator errors are listed, and the record is written all the same.
Conversion DatabaseToText(const core::NxbDatabase& db);

/// The text file's lines as database records, checked as DatabaseToText checks them;
/// a line too short to hold WWL1 is listed and left out.
Conversion TextToDatabase(std::string_view text);

/// The two sorted databases merged into one; for a call in both, the primary's record
/// is kept and takes the secondary's WWL1 when it has no WWL2.
struct MergeResult {
  std::string Output;
  int32_t Count = 0;  ///< records written
};
MergeResult MergeDatabases(const core::NxbDatabase& primary, const core::NxbDatabase& secondary);

}  // namespace nxb
