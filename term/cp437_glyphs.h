#pragma once
// Code page 437 as the VGA draws it, for a terminal. In video memory codes
// 1-31 and 127 are pictures (faces, card suits, arrows, a house), never
// controls, so every one of the 256 codes has a glyph of its own. Codes 0
// and 255 draw nothing.
#include <cstdint>
#include <optional>
#include <string_view>

namespace term {

// The code point of the glyph that the VGA draws for a code; U+0020 for the
// two blank codes.
char32_t cp437CodePoint(std::uint8_t code);

// The code whose glyph is the code point (a character typed at the keyboard).
std::optional<std::uint8_t> cp437FromCodePoint(char32_t codePoint);

// The UTF-8 bytes to send for a code: its code point, followed by U+FE0E
// (text presentation) where a terminal might otherwise draw a colour emoji.
std::string_view cp437Utf8(std::uint8_t code);

// For terminals that take code page 437 itself: the byte, except for the
// codes a terminal takes as control characters (0-31 and 127), which get
// their ASCII stand-ins.
char cp437Byte(std::uint8_t code);

// For terminals whose locale is not UTF-8: an ASCII character, or a character
// of the DEC special graphics set (line drawing) when `lineDrawing` is set.
struct AsciiGlyph {
    char character = ' ';
    bool lineDrawing = false;
};
AsciiGlyph cp437Ascii(std::uint8_t code);

}  // namespace term
