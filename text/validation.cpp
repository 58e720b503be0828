/*
 * Checks typed text before it is accepted. A date is checked as eight digits forming a real
 * calendar day from 1980 to 2099, with full leap-year rules. A time is checked as four characters
 * whose halves compare below "24" and "60". A file name is checked as a short name of 1 to 12
 * allowed characters with at most one dot.
 */
#include "text/validation.h"

#include <algorithm>

#include "text/text_helpers.h"

namespace text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // month must be 1..12 because it indexes kDays. ValidDateText checks the range before the call.
  // Leap years follow the 4/100/400 rule, so 2000 is leap and 2100 would not be.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool ValidDateText(std::string_view text) {
  text = text.substr(0, 12);
  // Cutting to 12 characters first does not change the result, because text of 9 to 12 characters
  // still fails here.
  if (text.size() != 8) return false;
  if (text[0] != '1' && text[0] != '2') return false;
  // These first checks let 10, 19, 20 and 29 start a year. The range test below is what limits the
  // year to 1980..2099.
  if (text[1] != '0' && text[1] != '9') return false;
  // The third digit is not limited to 0, 1, 8 and 9: that rule ended the
  // accepted years at 2019, inside the range 1980..2099 that is checked below.
  if (!std::all_of(text.begin(), text.end(), IsDigit)) return false;
  auto number = [&text](size_t from, size_t count) {
    int n = 0;
    for (size_t i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
  // Example: "19790101" passes the digit checks but fails here with year 1979.
  if (year < 1980 || year > 2099 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(year, month);
}

bool ValidTimeText(std::string_view text) {
  text = text.substr(0, 8);
  // The halves are compared as text. "2400" fails because "24" is not below "24", and a
  // three-character "959" fails on its length.
  return text.size() == 4 && text.substr(0, 2) < "24" && text.substr(2, 2) < "60";
}

bool ValidFileName(std::string_view text) {
  static constexpr std::string_view kOthers = "!#$%&'()-.@^_{}~`";
  text = text.substr(0, 30);
  if (text.empty() || text.size() > 12) return false;
  // Two dots, as in "A.B.C", are refused before any character is looked at.
  if (std::count(text.begin(), text.end(), '.') > 1) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    // Letters are upper-cased first, so either case passes. A byte above 127 matches no allowed
    // set.
    c = UpperChar(c);
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || kOthers.find(c) != std::string_view::npos;
  });
}

}  // namespace text
