#pragma once
#include <compare>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace core {

/// Text of at most N bytes (code page 437). Whatever is assigned is cut to N,
/// so a record field can never hold more than its width, wherever the value
/// came from (typed, read from a file, copied from another field).
template <size_t N>
class BoundedText {
 public:
  static constexpr size_t kMax = N;

  BoundedText() = default;
  BoundedText(std::string_view s) : text_(s.substr(0, N)) {}
  BoundedText(const char* s) : BoundedText(std::string_view(s)) {}
  BoundedText(const std::string& s) : BoundedText(std::string_view(s)) {}

  BoundedText& operator=(std::string_view s) {
    text_.assign(s.substr(0, N));
    return *this;
  }
  BoundedText& operator=(const char* s) { return *this = std::string_view(s); }
  BoundedText& operator=(const std::string& s) { return *this = std::string_view(s); }

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  operator std::string_view() const { return text_; }
  std::string_view view() const { return text_; }
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  char operator[](size_t i) const { return text_[i]; }
  void clear() { text_.clear(); }

  friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.text_ == b.text_; }
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const BoundedText& a, const char* b) {
    return a.text_ == std::string_view(b);
  }
  /// Byte order, as callsigns, locators and keys are compared.
  friend std::strong_ordering operator<=>(const BoundedText& a, const BoundedText& b) {
    return a.view().compare(b.view()) <=> 0;
  }
  friend std::strong_ordering operator<=>(const BoundedText& a, std::string_view b) {
    return a.view().compare(b) <=> 0;
  }
  friend std::ostream& operator<<(std::ostream& os, const BoundedText& t) { return os << t.text_; }

 private:
  std::string text_;
};

}  // namespace core
