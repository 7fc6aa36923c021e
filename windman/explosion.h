#pragma once
// The rectangles an exploding window is drawn at: from its centre out to the
// full size, the faster direction stepping by the side ratio so that both
// reach the edges at about the same frame.
#include <vector>

#include "windman/window_rect.h"

namespace windman {

// One rectangle per frame, the last one the window itself. The window must
// have at least one row and one column.
std::vector<WindowRect> explosionFrames(const WindowRect& window);

}  // namespace windman
