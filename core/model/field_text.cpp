/*
 * Formats an hhmm time and a serial number with printf patterns. A negative time prints as zero,
 * and a serial of 0 or less prints empty or as four blanks.
 */
#include "core/model/field_text.h"

#include <cstdio>

namespace core {

std::string FormatTime(int time, bool withPoint) {
  if (time < 0) time = 0;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, withPoint ? "%02d.%02d" : "%02d%02d", time / 100 % 100,
                time % 100);
  return buffer;
}

std::string FormatSerial(int number, bool padded) {
  if (number <= 0) return padded ? "    " : "";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, padded ? "%4.3d" : "%.3d", number);
  return buffer;
}

}  // namespace core
