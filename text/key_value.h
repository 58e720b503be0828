#pragma once
#include <string>
#include <string_view>

namespace text {

/// One line of a settings file taken apart.
struct KeyValue {
  std::string key;
  std::string value;
  bool operator==(const KeyValue&) const = default;
};

/// Splits "key = value ! comment". "!" in column 1 makes the whole line a
/// comment. The key loses every blank and is upper case. Mode 0 keeps the
/// rest of the line exactly as written (comment included); mode 1 drops the
/// comment and trims the value's blanks; mode 2 also turns the value to upper case.
KeyValue SplitKeyValue(int mode, std::string_view line);

}  // namespace text
