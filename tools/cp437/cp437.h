#pragma once
// Code page 437, the character set of the PC's text modes, and the Unicode
// code points of its glyphs. Codes 1-31 and 127 map to the symbols that the
// video adapter draws for them, since in video memory they are pictures, not
// controls. Code 0 draws as a blank and has no code point of its own.
#include <cstdint>
#include <optional>

namespace cp437 {

// The code point drawn for a code; 0 for code 0.
char32_t toUnicode(std::uint8_t code);

// The code whose glyph is the code point, if code page 437 has one.
std::optional<std::uint8_t> fromUnicode(char32_t codePoint);

}  // namespace cp437
