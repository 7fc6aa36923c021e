/*
 * Builds the explosion's frames by starting from a rectangle at the window's centre and widening
 * it each step, each edge clamped at the window's own edge, until it equals the window.
 */
#include "windman/explosion.h"

#include <algorithm>

namespace windman {

std::vector<WindowRect> explosionFrames(const WindowRect& window) {
    const int width = window.width();
    const int height = window.height();
    // An even size starts inverted by one cell; the first step makes it a
    // proper rectangle.
    WindowRect current{window.top + height / 2, window.left + width / 2, window.bottom - height / 2,
                       window.right - width / 2};
    int rowStep = 1;
    int columnStep = 1;
    // The longer side steps by about its ratio to the shorter, rounded: a window 4 wide and 10
    // high gives rowStep (2 + 10) / 4 = 3 and columnStep 1.
    if (width < height) {
        rowStep = (width / 2 + height) / width;
    } else {
        columnStep = (height / 2 + width) / height;
    }
    rowStep = std::max(rowStep, 1);
    columnStep = std::max(columnStep, 1);

    std::vector<WindowRect> frames;
    do {
        current.top = std::max(current.top - rowStep, window.top);
        current.bottom = std::min(current.bottom + rowStep, window.bottom);
        current.left = std::max(current.left - columnStep, window.left);
        current.right = std::min(current.right + columnStep, window.right);
        frames.push_back(current);
    } while (current != window);
    return frames;
}

}  // namespace windman
