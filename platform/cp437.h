#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// The Unicode character that code page 437 shows for a byte. Bytes 0x01-0x1F
/// and 0x7F are the PC's graphic glyphs (smileys, arrows, the house), not
/// controls; 0x00 shows as a blank, as on the PC screen.
char32_t Cp437ToUnicode(uint8_t byte);

/// The byte of a typed Unicode character: printable ASCII, or one of
/// 0x80-0xFF where code page 437 has the character; nullopt otherwise. The
/// glyphs of 0x00-0x1F and 0x7F are left out on purpose, because those bytes
/// are control keys to the logger.
std::optional<uint8_t> UnicodeToCp437(char32_t ch);

/// A code page 437 text as UTF-8.
std::string Cp437ToUtf8(const std::string& text);

}  // namespace platform
