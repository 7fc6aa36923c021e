#pragma once
// The drop shadow of a window, one row below its frame and two columns to the
// side: 0 none; -1 lower left in black (00h); -2 lower left in dark grey
// (08h); -3 or less lower right in dark grey; 1 or more lower left in light
// shade characters with the shadow value as their attribute.
#include <cstdint>

#include "windman/screen_span.h"
#include "windman/window_rect.h"

namespace windman {

void drawShadow(const WindowRect& interior, std::int16_t shadow, const VideoTarget& target);

}  // namespace windman
