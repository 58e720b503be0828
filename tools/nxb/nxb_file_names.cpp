#include "tools/nxb/nxb_file_names.h"

namespace nxb {
namespace {

bool IsNameChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty()) return false;
  int dots = 0;
  for (char c : name.substr(0, 12)) {
    if (c == '.') {
      if (++dots > 1) return false;
    } else if (!IsNameChar(c)) {
      return false;
    }
  }
  return true;
}

std::string WithExtension(const std::string& name, std::string_view extension) {
  size_t slash = name.rfind('/');
  size_t partStart = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = name.rfind('.');
  size_t stem = (dot == std::string::npos || dot <= partStart) ? name.size() : dot;
  return name.substr(0, stem) + std::string(extension);
}

std::string OutputFileName(const std::string& primary, const std::string& secondary,
                           std::string_view extension) {
  return IsPlainFileName(secondary) ? secondary : WithExtension(primary, extension);
}

std::string ErrorFileName(const std::string& primary) { return WithExtension(primary, ".ERR"); }

}  // namespace nxb
