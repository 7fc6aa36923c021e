#pragma once
// Draws a text screen into pixels the way a VGA scans it out: 80 x 25 cells
// of 9 x 16 pixels, 720 x 400 in all.
#include <cstdint>
#include <vector>

#include "platform/screen_frame.h"
#include "tools/screen_png/vga_font.h"

namespace screen_png {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows from the top, three bytes per pixel

    pc::Rgb at(int x, int y) const;
};

inline constexpr int kScreenWidthPixels = pc::ScreenFrame::kColumns * VgaFont::kCellWidth;
inline constexpr int kScreenHeightPixels = pc::ScreenFrame::kRows * VgaFont::kCellHeight;

// A frame outside text mode shows nothing: the picture is black.
RgbImage renderScreen(const pc::ScreenFrame& frame, const VgaFont& font, bool blinkPhaseOn);

}  // namespace screen_png
