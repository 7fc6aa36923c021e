/*
 * Builds a table of 9-dot scan lines from the 8-dot font once, on first use, and hands out
 * pointers into it per character code.
 */
#include "pixels/nine_dot_glyphs.h"

#include <array>

#include "pixels/vga_font_rows.h"

namespace pixels {
namespace {

using NineDotTable = std::array<std::uint16_t, kVgaFontBytes>;

NineDotTable makeTable() {
    NineDotTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(i / kGlyphRows);
        const unsigned eight = kVgaFontRows[i];
        const unsigned ninth = joinsNinthDot(code) ? eight & 1u : 0u;
        // Shifting frees bit 0 for the ninth dot. Example: font byte FFh gives 1FFh for code C4h
        // but 1FEh for code 41h.
        table[i] = static_cast<std::uint16_t>(eight << 1 | ninth);
    }
    return table;
}

}  // namespace

const std::uint16_t* nineDotGlyph(std::uint8_t code) {
    static const NineDotTable table = makeTable();
    // A glyph's 16 rows start at code times 16.
    return table.data() + std::size_t(code) * kGlyphRows;
}

}  // namespace pixels
