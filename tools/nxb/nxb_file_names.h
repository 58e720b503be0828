#pragma once
#include <string>
#include <string_view>

namespace nxb {

/// True when the name is a plain file name, with no directory: its first 12 characters
/// are letters, digits or ! # $ % & ' ( ) - @ ^ _ ` { } ~, with at most one ".".
/// An empty name is not one.
bool IsPlainFileName(std::string_view name);

/// The extension of the last path part, from its last "." on ("" when it has
/// none; a name that only starts with "." has none).
std::string ExtensionOf(const std::string& name);
/// The name with its extension (from the last "." of the last path part on) replaced by
/// extension, which includes the ".".
std::string WithExtension(const std::string& name, std::string_view extension);

/// The output of a conversion: the secondary name when it is a plain file name,
/// otherwise the primary's directory and name with the given extension.
std::string OutputFileName(const std::string& primary, const std::string& secondary,
                           std::string_view extension);

/// The error list of a conversion: beside the primary file, with the extension ".ERR".
std::string ErrorFileName(const std::string& primary);

}  // namespace nxb
