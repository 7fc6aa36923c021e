#pragma once
// How the adapter turns a cell's attribute byte into what is drawn.
#include <cstdint>

#include "platform/screen_frame.h"

namespace screen_png {

struct CellColours {
    pc::Rgb foreground;
    pc::Rgb background;
    bool glyphVisible = true;  // false while a blinking cell is in its off phase
    bool underline = false;    // monochrome attribute with foreground 1
};

// Colour adapters: foreground bits 0-3, background bits 4-6, and bit 7 either
// blinks the glyph or, with blinking switched off, brightens the background.
// Monochrome: the attribute picks normal, bright, reverse, underlined or
// invisible text, drawn with the frame's grey levels.
CellColours cellColours(const pc::ScreenFrame& frame, std::uint8_t attribute, bool blinkPhaseOn);

}  // namespace screen_png
