#pragma once
// Drawing one whole window at a given size: top line with its title, blank
// interior between the side edges, bottom line, then the shadow. Parts that
// lie off the 80 x 25 screen are left out.
#include <cstdint>
#include <string>

#include "windman/screen_span.h"
#include "windman/window_rect.h"

namespace windman {

struct WindowLook {
    std::int16_t frameStyle = 0;
    std::int16_t windowAttribute = 0;  // frame, interior and title brackets
    std::int16_t titleAttribute = 0;   // the title's text
    std::int16_t shadow = 0;
    std::string title;
    VideoTarget target;
};

void drawWindow(const WindowRect& interior, const WindowLook& look);

}  // namespace windman
