/*
 * Splits one settings line into a key and a value. The key keeps every character but blanks and is
 * upper-cased. Any mode other than 1 or 2 keeps the value exactly as written.
 */
#include "text/key_value.h"

#include <algorithm>

#include "text/text_helpers.h"

namespace text {

KeyValue SplitKeyValue(int mode, std::string_view line) {
  KeyValue out;
  if (line.empty() || line[0] == '!') return out;
  // The cut at the first '!' comes before the search for '='. So in mode 1, "Key!=value" gives key
  // "KEY" and an empty value.
  if (mode == 1 || mode == 2) line = line.substr(0, line.find('!'));
  const size_t eq = line.find('=');
  std::string_view key = line.substr(0, eq);
  // A line without '=' becomes all key, with an empty value.
  std::string_view value = eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
  out.key.reserve(key.size());
  for (char c : key)
    if (c != ' ') out.key += UpperChar(c);
  if (mode == 1 || mode == 2) {
    out.value = TrimChars(" ", value);
    if (mode == 2) out.value = UpperText(out.value);
  } else {
    out.value = std::string(value);
  }
  return out;
}

}  // namespace text
