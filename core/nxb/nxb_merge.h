#pragma once
#include <cstdint>
#include <string>

#include "core/nxb/nxb_database.h"

namespace core {

/// A merged database, whole, before anything is written.
struct NxbMerge {
  std::string Output;
  int32_t Count = 0;  ///< records written
};

/// The two sorted databases merged into one, each record normalised; for a
/// call in both, the primary's record is kept and takes the secondary's WWL1
/// when it has no WWL2. "{" records are left out once one side is used up.
NxbMerge MergeNxbDatabases(const NxbDatabase& primary, const NxbDatabase& secondary);

}  // namespace core
