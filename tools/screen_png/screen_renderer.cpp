/*
 * Paints a text screen into a packed RGB buffer. renderScreen sizes and zeroes the buffer, then
 * draws each of the frame's rows and columns through drawCell, which chooses each pixel's colour
 * from the font mask, the underline row and the cell's colours. pixelOffset is the one mapping
 * from coordinates to bytes, and putPixel and RgbImage::at both use it.
 */
#include "tools/screen_png/screen_renderer.h"

#include "tools/screen_png/cell_colours.h"

namespace screen_png {
namespace {

constexpr int kBytesPerPixel = 3;
// The monochrome adapter's underline sits on the cell's last scan line.
constexpr int kUnderlineRow = VgaFont::kCellHeight - 1;

// Rows run top to bottom with three bytes per pixel. In a 720-wide image, pixel (2, 1) starts at
// (1 * 720 + 2) * 3 = 2166. Nothing checks bounds, so x and y must lie inside the image.
std::size_t pixelOffset(const RgbImage& image, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
            static_cast<std::size_t>(x)) *
           kBytesPerPixel;
}

void putPixel(RgbImage& image, int x, int y, pc::Rgb colour) {
    const std::size_t offset = pixelOffset(image, x, y);
    image.pixels[offset] = colour.r;
    image.pixels[offset + 1] = colour.g;
    image.pixels[offset + 2] = colour.b;
}

void drawCell(RgbImage& image, const VgaFont& font, int row, int column,
              const pc::ScreenFrame::Cell& cell, const CellColours& colours) {
    const int left = column * VgaFont::kCellWidth;
    const int top = row * VgaFont::kCellHeight;
    for (int y = 0; y < VgaFont::kCellHeight; ++y) {
        const bool underlined = colours.underline && y == kUnderlineRow;
        for (int x = 0; x < VgaFont::kCellWidth; ++x) {
            // When glyphVisible is false, all 144 pixels of the cell take the background colour,
            // and that includes the underline.
            const bool lit =
                colours.glyphVisible && (underlined || font.pixel(cell.character, y, x));
            putPixel(image, left + x, top + y, lit ? colours.foreground : colours.background);
        }
    }
}

}  // namespace

pc::Rgb RgbImage::at(int x, int y) const {
    const std::size_t offset = pixelOffset(*this, x, y);
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2]};
}

RgbImage renderScreen(const pc::ScreenFrame& frame, const VgaFont& font, bool blinkPhaseOn) {
    RgbImage image;
    image.width = kScreenWidthPixels;
    image.height = kScreenHeightPixels;
    // The zeroed bytes are black, and a frame outside text mode is returned as that black picture.
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height * kBytesPerPixel), 0);
    if (!frame.textMode) return image;
    for (int row = 0; row < pc::ScreenFrame::kRows; ++row) {
        for (int column = 0; column < pc::ScreenFrame::kColumns; ++column) {
            const auto& cell = frame.at(row, column);
            drawCell(image, font, row, column, cell,
                     cellColours(frame, cell.attribute, blinkPhaseOn));
        }
    }
    return image;
}

}  // namespace screen_png
