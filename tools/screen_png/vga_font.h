#pragma once
// The VGA's 9 x 16 text font: 256 code page 437 glyphs rasterised from a
// TrueType conversion of the adapter's ROM font at its native pixel size.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace screen_png {

inline constexpr const char* kDefaultVgaFontPath = "/usr/share/fonts/pc/Px_IBM_VGA9.ttf";

struct VgaFont {
    static constexpr int kCellWidth = 9;
    static constexpr int kCellHeight = 16;

    // Per glyph, one mask per scan line from the top; bit n is pixel column n.
    std::array<std::array<std::uint16_t, kCellHeight>, 256> glyphs{};

    bool pixel(std::uint8_t code, int row, int column) const {
        return (glyphs[code][static_cast<std::size_t>(row)] >> column & 1u) != 0;
    }
};

// Loads the font, or names in `error` why it could not.
std::optional<VgaFont> loadVgaFont(const std::string& path, std::string& error);

}  // namespace screen_png
