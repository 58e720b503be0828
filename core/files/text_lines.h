#pragma once
#include <cstddef>
#include <string_view>

namespace core {

/// Reads the lines of a text file held in memory, as the settings and data
/// file readers need them: a line ends at CR LF, at LF or at a lone CR, and
/// only its first maxLength characters are kept (the rest of a longer line is
/// skipped).
class TextLines {
 public:
  TextLines(std::string_view bytes, size_t maxLength) : bytes_(bytes), maxLength_(maxLength) {}

  /// True when every line has been read.
  bool AtEnd() const { return pos_ >= bytes_.size(); }

  /// The next line without its line end; empty at the end.
  std::string_view Next() {
    const size_t start = pos_;
    size_t end = start;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    pos_ = end;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    const size_t length = end - start < maxLength_ ? end - start : maxLength_;
    return bytes_.substr(start, length);
  }

 private:
  std::string_view bytes_;
  size_t maxLength_;
  size_t pos_ = 0;
};

}  // namespace core
