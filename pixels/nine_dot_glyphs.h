#pragma once
// The VGA's 9-dot character cell: the ROM font draws 8 dots a scan line and
// the adapter adds a ninth, blank for every code except the line-drawing
// codes C0h-DFh, whose eighth dot is repeated so that horizontal lines and
// box frames join up across cells.
#include <cstdint>

namespace pixels {

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;

// The 16 scan lines of a glyph, top first: bit 8 the leftmost dot, bit 0 the
// ninth.
const std::uint16_t* nineDotGlyph(std::uint8_t code);
inline std::uint16_t nineDotRow(std::uint8_t code, int scanLine) {
    return nineDotGlyph(code)[scanLine & (kCellHeight - 1)];
}

// Whether the adapter repeats the eighth dot of `code` into the ninth.
constexpr bool joinsNinthDot(std::uint8_t code) { return code >= 0xC0 && code <= 0xDF; }

}  // namespace pixels
