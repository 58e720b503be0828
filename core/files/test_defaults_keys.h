#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/band_log.h"
#include "core/model/test_defaults.h"

namespace core {

/// The two files that carry the test defaults as key lines. They write the
/// same keys in the same order, but the data file adds its version, comment
/// and band, and writes the locator type as one letter where the test
/// defaults file writes the word.
enum class DefaultsForm { kDataFile, kDefFile };

/// What a header line read from a file goes into.
struct DefaultsTarget {
  TestDefaults& defaults;
  CommentText& comment;
  uint8_t& fileVersion;
};

/// What header lines are written from.
struct DefaultsSource {
  const TestDefaults& defaults;
  std::string_view comment;
  char band = ' ';
};

/// One key of the header of a data file and of the test defaults file.
struct DefaultsKey {
  std::string_view name;  ///< as written; readers compare it upper-cased
  bool inDefFile;         ///< also a line of the test defaults file
  /// Applies a value (as it stands in the file, case kept); null for a key
  /// that is written but never read back (Band).
  std::function<void(DefaultsTarget&, const std::string& value)> read;
  std::function<std::string(const DefaultsSource&, DefaultsForm)> write;
};

/// Every key, in the order the files are written.
const std::vector<DefaultsKey>& DefaultsKeys();

/// The "Key=value" lines of one file's form, each ended by CR LF.
std::string DefaultsLines(const DefaultsSource& source, DefaultsForm form);

/// Applies one header line of a data file ("Key = value ! comment") to the
/// test defaults, the log comment and the file version. Unknown keys are
/// ignored; a value that is not valid for its key takes the key's fallback.
void ReadDefaultsLine(std::string_view line, TestDefaults& defaults, CommentText& comment,
                      uint8_t& fileVersion);

}  // namespace core
