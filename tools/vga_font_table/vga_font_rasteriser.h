#pragma once
// The VGA's 8 x 16 text font as the adapter loads it for 9-dot text modes,
// read back from a TrueType conversion of the 9 x 16 picture (fonts-pc's
// Px_IBM_VGA9.ttf) rasterised at its native pixel size: 256 code page 437
// glyphs of 16 scan lines, bit 7 of each byte the leftmost dot.
//
// The 9-dot font, not the 8-dot one (Px_IBM_VGA8.ttf): in 9-dot modes the
// video BIOS replaces about twenty glyphs of its 8 x 16 ROM font (0, M, T,
// V-Z, m, v-x and a few symbols) with alternates that use the eighth dot,
// and those are what the monitor showed. The ninth dot column of the font
// is the adapter's own (blank, or the eighth repeated for C0h-DFh); it is
// checked against that rule rather than stored.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vga_font_table {

inline constexpr const char* kDefaultVgaFontPath = "/usr/share/fonts/pc/Px_IBM_VGA9.ttf";
inline constexpr int kGlyphRows = 16;
inline constexpr int kGlyphColumns = 8;

using FontRows = std::array<std::uint8_t, 256 * kGlyphRows>;  // code * 16 + scan line

// The font's rows, or in `error` why it could not be read.
std::optional<FontRows> rasteriseVgaFont(const std::string& path, std::string& error);

}  // namespace vga_font_table
