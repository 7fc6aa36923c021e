#include "windman/window_drawing.h"

#include <algorithm>

#include "windman/frame_styles.h"
#include "windman/window_shadow.h"

namespace windman {

namespace {

constexpr std::uint8_t kBlank = 32;

// A title needs a line of at least four cells: corner, two brackets, corner.
constexpr int kShortestTitledLine = 4;

// One line of the window: its first and last cells and those between.
struct LineCharacters {
    std::uint8_t first;
    std::uint8_t inner;
    std::uint8_t last;
};

std::uint8_t lineCell(const LineCharacters& line, int length, int k) {
    if (k == 0) return line.first;
    if (k == length - 1) return line.last;
    return line.inner;
}

void drawTopLine(const WindowRect& r, const WindowLook& look, const FrameCharacters& frame) {
    const int length = r.width() + 2;
    const LineCharacters line{frame.topLeft, frame.topEdge, frame.topRight};
    const bool titled = !look.title.empty() && length >= kShortestTitledLine;
    if (!titled) {
        printOnScreen(
            r.top - 1, r.left - 1, length, [&](int k) { return lineCell(line, length, k); },
            look.windowAttribute, look.target);
        return;
    }
    // The title is cut to leave room for the corners and brackets; the
    // brackets keep the window colour and the text takes the title colour.
    const std::string cut = look.title.substr(0, std::size_t(r.width() - 2));
    const int closing = int(cut.size()) + 2;
    const auto titledCell = [&](int k) -> std::uint8_t {
        if (k == 1) return '[';
        if (k > 1 && k < closing) return static_cast<std::uint8_t>(cut[std::size_t(k - 2)]);
        if (k == closing) return ']';
        return lineCell(line, length, k);
    };
    printOnScreen(r.top - 1, r.left - 1, length, titledCell, look.windowAttribute, look.target);
    printOnScreen(
        r.top - 1, r.left + 1, int(cut.size()),
        [&](int k) { return static_cast<std::uint8_t>(cut[std::size_t(k)]); }, look.titleAttribute,
        look.target);
}

}  // namespace

void drawWindow(const WindowRect& r, const WindowLook& look) {
    const FrameCharacters& frame = frameCharactersOf(look.frameStyle);
    const int length = r.width() + 2;
    drawTopLine(r, look, frame);

    const LineCharacters middle{frame.leftEdge, kBlank, frame.rightEdge};
    const RowSpan rows = rowsOnScreen(r.top, r.bottom);
    for (int row = rows.first; row <= rows.last; ++row) {
        printOnScreen(
            row, r.left - 1, length, [&](int k) { return lineCell(middle, length, k); },
            look.windowAttribute, look.target);
    }

    const LineCharacters bottom{frame.bottomLeft, frame.bottomEdge, frame.bottomRight};
    printOnScreen(
        r.bottom + 1, r.left - 1, length, [&](int k) { return lineCell(bottom, length, k); },
        look.windowAttribute, look.target);

    drawShadow(r, look.shadow, look.target);
}

}  // namespace windman
