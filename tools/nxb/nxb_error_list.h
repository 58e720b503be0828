#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace nxb {

/// Messages of the error list, each starting with its blank.
inline constexpr std::string_view kCallMismatch = " Call mismatch";
inline constexpr std::string_view kWwl1Invalid = " WWL1 invalid";
inline constexpr std::string_view kWwl2Invalid = " WWL2 invalid";
inline constexpr std::string_view kLineTooShort = " Line too short";

/// The text of an error file (.ERR): a heading line, then one line per error with the
/// record or line number right-aligned in 10 characters.
class ErrorList {
 public:
  /// number, a blank, the offending text and the message.
  void Add(int32_t number, std::string_view text, std::string_view message);
  /// number followed directly by the message.
  void Add(int32_t number, std::string_view message);
  bool Empty() const { return count_ == 0; }
  int Count() const { return count_; }
  /// The whole file, lines ending in CR LF.
  const std::string& Text() const { return text_; }

 private:
  std::string text_ = "Line       Error description\r\n";
  int count_ = 0;
};

}  // namespace nxb
