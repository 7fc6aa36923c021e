/*
 * Cuts the centred square of side min(width, height) out of the picture and shrinks it to an icon
 * clamp(size, 1, side) pixels wide and high. Each icon pixel is the rounded average of the block
 * of source pixels it covers.
 */
#include "tools/app_icon/square_icon.h"

#include <algorithm>
#include <cstdint>

namespace app_icon {

screen_png::RgbImage squareIcon(const screen_png::RgbImage& picture, int size) {
    const int side = std::min(picture.width, picture.height);
    // For a 640 x 400 picture, side is 400 and the square starts at column 120, row 0.
    const int left = (picture.width - side) / 2;
    const int top = (picture.height - side) / 2;
    screen_png::RgbImage icon;
    icon.width = icon.height = std::clamp(size, 1, side);
    icon.pixels.resize(std::size_t(icon.width) * std::size_t(icon.height) * 3);
    // Icon pixel (x, y) covers source columns [x * side / size, (x + 1) *
    // side / size), and the same for rows: every source pixel counts once.
    for (int y = 0; y < icon.height; ++y) {
        const int y0 = top + y * side / icon.height;
        const int y1 = top + (y + 1) * side / icon.height;
        for (int x = 0; x < icon.width; ++x) {
            // With side 400 and size 32, icon column 0 covers offsets [0, 12) and column 1 covers
            // [12, 25), so the blocks are 12 or 13 wide.
            const int x0 = left + x * side / icon.width;
            const int x1 = left + (x + 1) * side / icon.width;
            std::uint32_t sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const pc::Rgb rgb = picture.at(sx, sy);
                    sum[0] += rgb.r;
                    sum[1] += rgb.g;
                    sum[2] += rgb.b;
                }
            }
            const std::uint32_t count = std::uint32_t((y1 - y0) * (x1 - x0));
            std::uint8_t* out = &icon.pixels[(std::size_t(y) * icon.width + x) * 3];
            // Adding half the count before dividing rounds each average to the nearest value
            // instead of down.
            for (int c = 0; c < 3; ++c) out[c] = std::uint8_t((sum[c] + count / 2) / count);
        }
    }
    return icon;
}

}  // namespace app_icon
