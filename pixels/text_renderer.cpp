#include "pixels/text_renderer.h"

#include <algorithm>

#include "platform/cell_look.h"

namespace pixels {
namespace {

// The monochrome adapter's underline sits on the cell's last scan line.
constexpr int kUnderlineScanLine = kCellHeight - 1;
constexpr std::uint16_t kWholeScanLine = (1u << kCellWidth) - 1u;
constexpr Rgba kBlack{0, 0, 0, 255};

Rgba opaque(pc::Rgb colour) { return {colour.r, colour.g, colour.b, 255}; }

}  // namespace

TextRenderer::DrawnCell TextRenderer::lookOf(const pc::ScreenFrame& frame,
                                             const pc::ScreenFrame::Cell& cell, bool blinkOn) {
    // Outside text mode the adapter shows a graphics picture that this
    // renderer does not draw: black.
    if (!frame.textMode) return {' ', false, false, kBlack, kBlack};
    const pc::ColourLook look = pc::colourLook(frame, cell.attribute, blinkOn);
    return {cell.character, look.glyphVisible, look.underline, opaque(look.foreground),
            opaque(look.background)};
}

void TextRenderer::drawCell(const DrawnCell& cell, int row, int column, Rgba* pixels) {
    const std::uint16_t* glyph = nineDotGlyph(cell.character);
    Rgba* line =
        pixels + std::size_t(row * kCellHeight) * kPictureWidth + std::size_t(column * kCellWidth);
    for (int y = 0; y < kCellHeight; ++y, line += kPictureWidth) {
        std::uint16_t dots = cell.glyphVisible ? glyph[y] : 0;
        if (cell.glyphVisible && cell.underline && y == kUnderlineScanLine) dots = kWholeScanLine;
        for (int x = 0; x < kCellWidth; ++x) {
            line[x] = (dots >> (kCellWidth - 1 - x) & 1u) != 0 ? cell.foreground : cell.background;
        }
    }
}

DirtyRect TextRenderer::render(const pc::ScreenFrame& frame, bool blinkOn, Rgba* pixels) {
    int top = pc::ScreenFrame::kRows, bottom = -1;
    int left = pc::ScreenFrame::kColumns, right = -1;
    for (int row = 0; row < pc::ScreenFrame::kRows; ++row) {
        for (int column = 0; column < pc::ScreenFrame::kColumns; ++column) {
            const std::size_t index = std::size_t(row * pc::ScreenFrame::kColumns + column);
            const DrawnCell look = lookOf(frame, frame.cells[index], blinkOn);
            if (drawnValid_ && look == drawn_[index]) continue;
            drawn_[index] = look;
            drawCell(look, row, column, pixels);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    drawnValid_ = true;
    if (bottom < 0) return {};
    return {left * kCellWidth, top * kCellHeight, (right - left + 1) * kCellWidth,
            (bottom - top + 1) * kCellHeight};
}

bool showsBlink(const pc::ScreenFrame& frame) {
    if (!frame.textMode) return false;
    for (const pc::ScreenFrame::Cell& cell : frame.cells) {
        if (!pc::blinks(frame, cell.attribute)) continue;
        const pc::ColourLook look = pc::colourLook(frame, cell.attribute, true);
        if (look.foreground == look.background) continue;
        if (look.underline) return true;
        const std::uint16_t* glyph = nineDotGlyph(cell.character);
        for (int y = 0; y < kCellHeight; ++y)
            if (glyph[y] != 0) return true;
    }
    return false;
}

std::vector<Rgba> renderPicture(const pc::ScreenFrame& frame, bool blinkOn) {
    std::vector<Rgba> picture(std::size_t(kPictureWidth) * kPictureHeight);
    TextRenderer().render(frame, blinkOn, picture.data());
    return picture;
}

}  // namespace pixels
