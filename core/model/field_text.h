#pragma once
#include <string>

namespace core {

/// A time hhmm as four digits with leading zeros ("0007"), or with a point
/// after the hours ("00.07").
std::string FormatTime(int time, bool withPoint);

/// A serial number: at least three digits with leading zeros (007, 1234);
/// 0 gives an empty text. Padded, the field is four wide: a blank goes before
/// the shorter forms and 0 gives four blanks.
std::string FormatSerial(int number, bool padded);

}  // namespace core
