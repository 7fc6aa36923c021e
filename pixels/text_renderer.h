#pragma once
// The VGA's picture of 80 x 25 text mode: 720 x 400 pixels, 9 x 16 cells
// drawn from the adapter's font in the colours the attribute palette and the
// DAC give them, blinking cells in the phase of the adapter's blink timer
// (pc::blinkPhaseOn of the emulated clock, platform/cell_look.h).
//
//   pixels::TextRenderer renderer;
//   std::vector<pixels::Rgba> picture(pixels::kPictureWidth * pixels::kPictureHeight);
//   const auto changed = renderer.render(pc::captureScreen(machine),
//                                        pc::blinkPhaseOn(machine.clock.nowNs), picture.data());
//
// Plain computation: no threads, no files, no allocation after construction.
#include <array>
#include <vector>

#include "pixels/nine_dot_glyphs.h"
#include "pixels/rgba.h"
#include "platform/screen_frame.h"

namespace pixels {

inline constexpr int kPictureWidth = pc::ScreenFrame::kColumns * kCellWidth;  // 720
inline constexpr int kPictureHeight = pc::ScreenFrame::kRows * kCellHeight;   // 400

// A rectangle of the picture in pixels; empty when nothing changed.
struct DirtyRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width == 0 || height == 0; }
    bool operator==(const DirtyRect&) const = default;
};

class TextRenderer {
public:
    // Draws `frame` into `pixels` (kPictureWidth x kPictureHeight, rows from
    // the top), redrawing only the cells that look different from the last
    // frame this renderer drew; `pixels` must still hold that frame (after
    // construction or forget(), every cell is drawn). Returns the smallest
    // rectangle holding every pixel written.
    DirtyRect render(const pc::ScreenFrame& frame, bool blinkOn, Rgba* pixels);

    // The pixels no longer hold the last frame: the next render draws all.
    void forget() { drawnValid_ = false; }

private:
    // Everything that decides a cell's pixels.
    struct DrawnCell {
        std::uint8_t character = 0;
        bool glyphVisible = false;
        bool underline = false;
        Rgba foreground;
        Rgba background;
        bool operator==(const DrawnCell&) const = default;
    };
    static DrawnCell lookOf(const pc::ScreenFrame& frame, const pc::ScreenFrame::Cell& cell,
                            bool blinkOn);
    static void drawCell(const DrawnCell& cell, int row, int column, Rgba* pixels);

    std::array<DrawnCell, pc::ScreenFrame::kColumns * pc::ScreenFrame::kRows> drawn_{};
    bool drawnValid_ = false;
    // What the last frame said that decides the looks of its cells.
    std::array<pc::ScreenFrame::Cell, pc::ScreenFrame::kColumns * pc::ScreenFrame::kRows>
        lastCells_{};
    std::array<pc::Rgb, 16> lastColours_{};
    bool lastTextMode_ = true;
    bool lastMonochrome_ = false;
    bool lastBlinkEnabled_ = true;
    bool lastBlinkOn_ = true;
};

// Whether the picture of `frame` differs between the two blink phases: a
// blinking cell that draws any dot.
bool showsBlink(const pc::ScreenFrame& frame);

// The whole picture of one frame, for a screenshot.
std::vector<Rgba> renderPicture(const pc::ScreenFrame& frame, bool blinkOn);

}  // namespace pixels
