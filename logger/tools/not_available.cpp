/*
 * Shows a notice box, titled by the caller, saying this function is not available in this version.
 */
#include "logger/tools/not_available.h"

#include "screen/message_box.h"

namespace logger {

void ShowNotAvailable(screen::Screen& s, std::string_view title) {
  screen::MessageBox(s, true, screen::kNoticeScheme, " ", title, "This function is not",
                     "available in this version", 0);
}

}  // namespace logger
