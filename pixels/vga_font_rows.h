#pragma once
// The VGA's 8 x 16 text font as its character generator holds it in 9-dot
// text modes (the 8 x 16 ROM font with the 9-dot alternates): 256 code
// page 437 glyphs of 16 scan lines, one byte a line, bit 7 the leftmost dot.
// The table is generated from the font (tools/vga_font_table), so nothing at
// run time needs a font file.
#include <array>
#include <cstdint>

namespace pixels {

inline constexpr int kGlyphRows = 16;
inline constexpr std::size_t kVgaFontBytes = 256 * kGlyphRows;

extern const std::array<std::uint8_t, kVgaFontBytes> kVgaFontRows;  // code * 16 + scan line

}  // namespace pixels
