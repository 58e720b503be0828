#pragma once
#include <string>
#include <string_view>

namespace text {

/// The last part of a "/" path: the whole path when it has no "/".
std::string FileNameOf(std::string_view path);

/// The path without the extension of its last part (from its last "."); the
/// whole path when that part has none.
std::string WithoutExtension(std::string_view path);

}  // namespace text
