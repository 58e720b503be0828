/*
 * Each Add appends one CR LF line, with the number right-aligned in 10 characters and then its
 * text and message, and counts one error.
 */
#include "tools/nxb/nxb_error_list.h"

#include "text/text_helpers.h"

namespace nxb {

void ErrorList::Add(int32_t number, std::string_view text, std::string_view message) {
  text_ += text::PadNumber(number, ' ', 10, true);
  text_ += ' ';
  text_ += text;
  text_ += message;
  text_ += "\r\n";
  ++count_;
}

void ErrorList::Add(int32_t number, std::string_view message) {
  text_ += text::PadNumber(number, ' ', 10, true);
  text_ += message;
  text_ += "\r\n";
  ++count_;
}

}  // namespace nxb
