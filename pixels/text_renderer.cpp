/*
 * Renders text-mode frames into a 720 x 400 pixel buffer incrementally. render compares each cell
 * with the bytes and look it had last time, builds its look through lookOf and the cell_look
 * rules, and hands only changed looks to drawCell, which writes nine pixels a scan line by masked
 * XOR. showsBlink tells a host whether the blink phase matters, and renderPicture draws a whole
 * frame with a fresh renderer.
 */
#include "pixels/text_renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/cell_look.h"

namespace pixels {
namespace {

// The monochrome adapter's underline sits on the cell's last scan line.
constexpr int kUnderlineScanLine = kCellHeight - 1;
// All nine dots lit, 1FFh, replacing the glyph row on the underline line.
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
    // Four dots at a time: each nibble of a scan line picks four masks that
    // flip the background into the foreground where a dot is lit.
    static constexpr auto kNibbleMasks = [] {
        std::array<std::array<std::uint32_t, 4>, 16> masks{};
        // Dot 0 takes the nibble's highest bit, since higher bits of a scan line are dots further
        // left.
        for (unsigned nibble = 0; nibble < 16; ++nibble)
            for (unsigned dot = 0; dot < 4; ++dot)
                masks[nibble][dot] = (nibble >> (3 - dot) & 1u) != 0 ? 0xFFFFFFFFu : 0u;
        return masks;
    }();
    const std::uint16_t* glyph = nineDotGlyph(cell.character);
    // The four bytes of a pixel as one word (memcpy: the web build's library
    // has no std::bit_cast yet).
    std::uint32_t foreground;
    std::uint32_t background;
    std::memcpy(&foreground, &cell.foreground, sizeof foreground);
    std::memcpy(&background, &cell.background, sizeof background);
    // ANDed with an all-ones mask and XORed onto the background, this difference yields the
    // foreground; with a zero mask the background stays.
    const std::uint32_t difference = foreground ^ background;
    Rgba* line =
        pixels + std::size_t(row * kCellHeight) * kPictureWidth + std::size_t(column * kCellWidth);
    for (int y = 0; y < kCellHeight; ++y, line += kPictureWidth) {
        // A hidden glyph (blink off phase or invisible text) leaves the whole cell in the
        // background colour, underline included.
        std::uint32_t dots = cell.glyphVisible ? glyph[y] : 0u;
        if (cell.glyphVisible && cell.underline && y == kUnderlineScanLine) dots = kWholeScanLine;
        std::array<std::uint32_t, kCellWidth> out;
        // Bits 8-5 give the first four dots and bits 4-1 the next four; bit 0 is the ninth.
        // Example: row 1FFh gives nibbles F and F and a lit ninth dot, nine foreground pixels.
        const auto& left = kNibbleMasks[dots >> 5 & 0xFu];
        const auto& right = kNibbleMasks[dots >> 1 & 0xFu];
        for (int x = 0; x < 4; ++x) {
            out[std::size_t(x)] = background ^ (difference & left[std::size_t(x)]);
            out[std::size_t(x) + 4] = background ^ (difference & right[std::size_t(x)]);
        }
        out[8] = (dots & 1u) != 0 ? foreground : background;
        std::memcpy(static_cast<void*>(line), out.data(), sizeof out);
    }
}

DirtyRect TextRenderer::render(const pc::ScreenFrame& frame, bool blinkOn, Rgba* pixels) {
    // While the colours and the mode stay, a cell whose bytes are the same
    // looks the same, unless it blinks and the phase turned.
    const bool sameLooks = drawnValid_ && frame.colours == lastColours_ &&
                           frame.textMode == lastTextMode_ && frame.monochrome == lastMonochrome_ &&
                           frame.blinkEnabled == lastBlinkEnabled_;
    const bool phaseTurned = blinkOn != lastBlinkOn_;
    int top = pc::ScreenFrame::kRows, bottom = -1;
    int left = pc::ScreenFrame::kColumns, right = -1;
    for (int row = 0; row < pc::ScreenFrame::kRows; ++row) {
        for (int column = 0; column < pc::ScreenFrame::kColumns; ++column) {
            const std::size_t index = std::size_t(row * pc::ScreenFrame::kColumns + column);
            const pc::ScreenFrame::Cell& cell = frame.cells[index];
            // Skips a cell whose bytes match the last frame's under the same colours and settings,
            // unless it blinks and the phase turned.
            if (sameLooks && cell == lastCells_[index] &&
                !(phaseTurned && pc::blinks(frame, cell.attribute))) {
                continue;
            }
            lastCells_[index] = cell;
            const DrawnCell look = lookOf(frame, cell, blinkOn);
            // A cell whose bytes changed but whose look did not, such as a new attribute whose
            // palette entries hold the same colours, is recorded but not redrawn.
            if (drawnValid_ && look == drawn_[index]) continue;
            drawn_[index] = look;
            drawCell(look, row, column, pixels);
            // Grows the changed area to take in this cell.
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    // The state becomes current only after the loop, so every cell is compared against the same
    // earlier frame.
    drawnValid_ = true;
    lastColours_ = frame.colours;
    lastTextMode_ = frame.textMode;
    lastMonochrome_ = frame.monochrome;
    lastBlinkEnabled_ = frame.blinkEnabled;
    lastBlinkOn_ = blinkOn;
    // Example: if only the cell at row 2, column 5 was drawn, the rectangle is x 45, y 32, 9 wide,
    // 16 high.
    if (bottom < 0) return {};
    return {left * kCellWidth, top * kCellHeight, (right - left + 1) * kCellWidth,
            (bottom - top + 1) * kCellHeight};
}

bool showsBlink(const pc::ScreenFrame& frame) {
    // Outside text mode the picture is black in both phases.
    if (!frame.textMode) return false;
    for (const pc::ScreenFrame::Cell& cell : frame.cells) {
        if (!pc::blinks(frame, cell.attribute)) continue;
        const pc::ColourLook look = pc::colourLook(frame, cell.attribute, true);
        // A glyph in its own background colour looks the same in either phase.
        if (look.foreground == look.background) continue;
        if (look.underline) return true;
        const std::uint16_t* glyph = nineDotGlyph(cell.character);
        // A blinking cell with an all-blank glyph and no underline draws no dot, so a blinking
        // space does not count.
        for (int y = 0; y < kCellHeight; ++y)
            if (glyph[y] != 0) return true;
    }
    return false;
}

std::vector<Rgba> renderPicture(const pc::ScreenFrame& frame, bool blinkOn) {
    std::vector<Rgba> picture(std::size_t(kPictureWidth) * kPictureHeight);
    // A fresh renderer has nothing drawn, so every cell is drawn.
    TextRenderer().render(frame, blinkOn, picture.data());
    return picture;
}

}  // namespace pixels
