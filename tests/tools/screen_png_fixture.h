/*
 * Each call to setCell writes one cell straight into a frame from standardFrame, and systemFont
 * hands every test the same font object. When the font fails to load, the failure is recorded once
 * and an empty VgaFont is returned, so callers still get a valid reference.
 */
#pragma once
// Shared by the renderer's tests: the system's VGA font, loaded once, and a
// frame in the standard colours.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen_frame.h"
#include "tools/screen_png/vga_font.h"
#include "tools/screen_png/vga_text_palette.h"

namespace screen_png_testing {

inline const screen_png::VgaFont& systemFont() {
    // A function-local static runs this lambda only on the first call. A failed load therefore
    // adds a single test failure, and every later call gets the same default VgaFont.
    static const auto font = [] {
        std::string error;
        auto loaded = screen_png::loadVgaFont(screen_png::kDefaultVgaFontPath, error);
        if (!loaded) ADD_FAILURE() << error << " (the font comes with the fonts-pc package)";
        return loaded.value_or(screen_png::VgaFont{});
    }();
    return font;
}

inline pc::ScreenFrame standardFrame() {
    pc::ScreenFrame frame;
    frame.colours = screen_png::vgaTextPalette();
    return frame;
}

inline void setCell(pc::ScreenFrame& frame, int row, int column, std::uint8_t character,
                    std::uint8_t attribute) {
    // Cells are stored row after row at index row * kColumns + column. Nothing checks the range,
    // so row and column must lie inside the frame.
    frame.cells[static_cast<std::size_t>(row * pc::ScreenFrame::kColumns + column)] = {character,
                                                                                       attribute};
}

}  // namespace screen_png_testing
