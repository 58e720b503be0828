#pragma once
#include <string_view>

namespace text {

/// A real date yyyymmdd between 1980-01-01 and 2099-12-31 (the range the system clock takes).
bool ValidDateText(std::string_view text);
/// Four characters hhmm with hh below "24" and mm below "60", compared as text.
/// Digits are not checked: the fields that feed it accept digits only.
bool ValidTimeText(std::string_view text);
/// A short file name: 1 to 12 characters, at most one ".", only the characters
/// a short DOS name may hold (letters taken in either case).
bool ValidFileName(std::string_view text);

}  // namespace text
