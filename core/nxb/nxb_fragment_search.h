#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "core/nxb/nxb_database.h"
#include "core/nxb/nxb_record.h"

namespace core {

/// Position of the first occurrence of needle in haystack at or after from, or npos.
/// The same answer as std::string_view::find, but it tests 32 positions at a time for
/// the needle's first and last byte, so a pass over a whole database runs at close to
/// memory speed.
size_t NxbFindBytes(std::string_view haystack, std::string_view needle, size_t from = 0);

/// The records whose Call, WWL1 or WWL2 holds the fragment, for the match list while
/// typing.
struct NxbFragmentMatches {
  std::vector<NxbRecord> Records;  ///< in file order, as stored
  bool Stopped = false;            ///< stopRequested said yes; Records are then incomplete
};

/// Searches the database from record 1 for records holding the fragment in one of their
/// texts, up to maxMatches of them. stopRequested (may be empty) is asked every megabyte
/// or so; when it gives true the search ends at once. An empty fragment matches nothing.
NxbFragmentMatches NxbFindFragment(const NxbDatabase& db, std::string_view fragment,
                                   size_t maxMatches,
                                   const std::function<bool()>& stopRequested = {});

}  // namespace core
