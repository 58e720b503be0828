/*
 * Derives file names for the conversions. A plain-name check decides whether the user's secondary
 * name becomes the output. Otherwise the output and the .ERR names come from the primary, with the
 * extension of its last path part replaced.
 */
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
  // Only the first 12 characters are checked: "CALLS.TXT" passes, "A.B.TXT" fails on its second
  // dot and "out/mine.nxb" fails on its '/'.
  for (char c : name.substr(0, 12)) {
    if (c == '.') {
      if (++dots > 1) return false;
    } else if (!IsNameChar(c)) {
      return false;
    }
  }
  return true;
}

namespace {

// Where the extension of the last path part starts; the size of name when it has none.
size_t ExtensionStart(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t partStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = name.rfind('.');
  // A dot at the start of the last part, or inside a directory, gives no extension, so "sub/.x"
  // and "a.b/c" are taken whole and WithExtension appends to them.
  return (dot == std::string::npos || dot <= partStart) ? name.size() : dot;
}

}  // namespace

std::string ExtensionOf(const std::string& name) { return name.substr(ExtensionStart(name)); }

std::string WithExtension(const std::string& name, std::string_view extension) {
  return name.substr(0, ExtensionStart(name)) + std::string(extension);
}

std::string OutputFileName(const std::string& primary, const std::string& secondary,
                           std::string_view extension) {
  return IsPlainFileName(secondary) ? secondary : WithExtension(primary, extension);
}

std::string ErrorFileName(const std::string& primary) { return WithExtension(primary, ".ERR"); }

}  // namespace nxb
