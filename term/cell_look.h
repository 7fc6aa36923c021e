#pragma once
// A cell as the terminal front-end reads it: the adapter's reading of its
// attribute (platform/cell_look.h), and which characters draw no glyph.
#include <cstdint>

#include "platform/cell_look.h"

namespace term {

using pc::blinkPhaseOn;
using pc::blinks;
using pc::ColourLook;
using pc::colourLook;
using pc::MonochromeLook;
using pc::monochromeLook;
using pc::nextBlinkToggle;

// Whether the cell's character draws nothing at all (codes 0, 32 and 255).
bool isBlankGlyph(std::uint8_t character);

}  // namespace term
