#pragma once
// The parameters of a terminal's control sequence: fields separated by ';',
// each of numbers separated by ':'.
#include <string_view>
#include <vector>

namespace platform {

/// One field: its numbers, -1 where a number is left out.
using CsiField = std::vector<int>;

inline std::vector<CsiField> SplitCsiParams(std::string_view params) {
  std::vector<CsiField> fields(1, CsiField(1, -1));
  for (char c : params) {
    if (c == ';') {
      fields.emplace_back(1, -1);
    } else if (c == ':') {
      fields.back().push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int& v = fields.back().back();
      if (v < 0) v = 0;
      if (v < 10'000'000) v = v * 10 + (c - '0');
    }
  }
  return fields;
}

/// Number `sub` of field `field`, or the fallback when it is not there.
inline int CsiNumber(const std::vector<CsiField>& f, size_t field, size_t sub, int fallback) {
  if (field >= f.size() || sub >= f[field].size() || f[field][sub] < 0) return fallback;
  return f[field][sub];
}

}  // namespace platform
