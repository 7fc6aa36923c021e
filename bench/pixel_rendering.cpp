#include "bench/pixel_rendering.h"

#include <vector>

#include "bench/stopwatch.h"
#include "pixels/text_renderer.h"
#include "platform/machine.h"

namespace bench {
namespace {

constexpr int kRenders = 200;

// Every cell a printable character in one of many colours, as an article
// page or an art page fills the screen.
pc::ScreenFrame screenOfText() {
    const pc::Machine machine;
    pc::ScreenFrame frame = pc::captureScreen(machine);
    for (std::size_t i = 0; i < frame.cells.size(); ++i)
        frame.cells[i] = {std::uint8_t(0x21 + i * 7 % 0xDE), std::uint8_t(1 + i * 13 % 0x7E)};
    return frame;
}

// The main menu's highlight (13 cells of white on light grey) on entry
// `entry` of five, over the screen of text.
pc::ScreenFrame menuWithHighlightOn(int entry) {
    pc::ScreenFrame frame = screenOfText();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 13; ++column) {
            auto& cell =
                frame.cells[std::size_t((6 + row) * pc::ScreenFrame::kColumns + 64 + column)];
            cell.attribute = row == entry ? 0x7F : 0x07;
        }
    }
    return frame;
}

}  // namespace

void measurePixelRendering(Figures& figures) {
    std::vector<pixels::Rgba> picture(std::size_t(pixels::kPictureWidth) * pixels::kPictureHeight);
    const pc::ScreenFrame text = screenOfText();
    const double whole = fastestRunSeconds([&] {
                             for (int i = 0; i < kRenders; ++i) {
                                 pixels::TextRenderer renderer;  // knows nothing drawn: every cell
                                 renderer.render(text, true, picture.data());
                             }
                         }) /
                         kRenders;
    figures.add({"pixel renderer, whole 720 x 400 frame of text", format(whole * 1e3, 3) + " ms",
                 "<= 0.5 ms", whole <= 0.5e-3, "2000 cells of text in many colours"});

    const pc::ScreenFrame first = menuWithHighlightOn(0);
    const pc::ScreenFrame second = menuWithHighlightOn(1);
    pixels::TextRenderer renderer;
    renderer.render(first, true, picture.data());
    const double move = fastestRunSeconds([&] {
                            for (int i = 0; i < kRenders; ++i)
                                renderer.render(i % 2 == 0 ? second : first, true, picture.data());
                        }) /
                        kRenders;
    figures.add({"pixel renderer, main-menu highlight move", format(move * 1e3, 4) + " ms",
                 "<= 0.05 ms", move <= 0.05e-3,
                 "two rows of 13 cells redrawn; the comparison of all 2000 included"});
}

}  // namespace bench
