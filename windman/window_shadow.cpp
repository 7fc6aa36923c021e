/*
 * Draws a window's shadow either as light shade characters or by rewriting attribute bytes over
 * the characters already there. The negative styles fill two strips through FillAttribute, which
 * clips them to the screen: a side strip two columns wide from the interior's top to the frame's
 * bottom row, and a strip on the row below the frame.
 */
#include "windman/window_shadow.h"

#include <algorithm>

#include "windman/video_text.h"

namespace windman {

namespace {

constexpr std::uint8_t kLightShade = 176;
constexpr std::int16_t kBlack = 0x00;
constexpr std::int16_t kDarkGrey = 0x08;

// FillAttribute takes 16-bit edges; anything beyond them is far off the
// screen, where the fill is cut away anyway.
std::int16_t edge(int value) { return std::int16_t(std::clamp(value, -32768, 32767)); }

void darken(int top, int left, int bottom, int right, std::int16_t attribute,
            const VideoTarget& target) {
    FillAttribute(edge(top), edge(left), edge(bottom), edge(right), attribute, target.page,
                  target.directWrite);
}

void shadeCharacters(const WindowRect& r, std::int16_t attribute, const VideoTarget& target) {
    const auto shade = [](int) { return kLightShade; };
    const RowSpan side = rowsOnScreen(r.top, r.bottom + 1);
    for (int row = side.first; row <= side.last; ++row) {
        printOnScreen(row, r.left - 3, 2, shade, attribute, target);
    }
    printOnScreen(r.bottom + 2, r.left - 3, r.right - r.left + 3, shade, attribute, target);
}

}  // namespace

void drawShadow(const WindowRect& r, std::int16_t shadow, const VideoTarget& target) {
    if (shadow == 0) return;
    if (shadow >= 1) {
        shadeCharacters(r, shadow, target);
    } else if (shadow >= -2) {
        const std::int16_t attribute = shadow == -1 ? kBlack : kDarkGrey;
        // With interior columns 10-30 and rows 5-8, the left strip covers columns 7-8 of rows 5-9,
        // and the bottom strip covers row 10, columns 7-29.
        darken(r.top, r.left - 3, r.bottom + 1, r.left - 2, attribute, target);
        darken(r.bottom + 2, r.left - 3, r.bottom + 2, r.right - 1, attribute, target);
    } else {
        darken(r.top, r.right + 2, r.bottom + 1, r.right + 3, kDarkGrey, target);
        darken(r.bottom + 2, r.left + 1, r.bottom + 2, r.right + 3, kDarkGrey, target);
    }
}

}  // namespace windman
