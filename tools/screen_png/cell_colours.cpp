#include "tools/screen_png/cell_colours.h"

#include "term/cell_look.h"

namespace screen_png {

// The picture shows a cell exactly as the terminal front-end does.
CellColours cellColours(const pc::ScreenFrame& frame, std::uint8_t attribute, bool blinkPhaseOn) {
    const term::ColourLook look = term::colourLook(frame, attribute, blinkPhaseOn);
    return {look.foreground, look.background, look.glyphVisible, look.underline};
}

}  // namespace screen_png
