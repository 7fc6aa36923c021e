#pragma once
// What the display adapter draws for a cell's attribute byte: the colours of
// its glyph and background on a colour adapter, or the monochrome adapter's
// reading of it (normal, bright, reverse, underlined or invisible text),
// and the blink timer that the adapter runs on its frame count.
#include <cstdint>

#include "platform/screen_frame.h"

namespace pc {

// VGA character blink: the glyphs of blinking cells toggle every 16 frames.
bool blinkPhaseOn(std::uint64_t emulatedNs);
// When the blink phase next changes.
std::uint64_t nextBlinkToggle(std::uint64_t emulatedNs);

// The monochrome adapter's reading of an attribute byte.
struct MonochromeLook {
    bool visible = true;            // foreground 0 on background 0 shows nothing
    bool reverse = false;           // foreground 0 on background 7: dark on light
    bool bright = false;            // intensity bit 3
    bool underline = false;         // foreground 1 (not reversed)
    bool brightBackground = false;  // bit 7 while blinking is switched off
    bool blinks = false;            // bit 7 while blinking is switched on
};
MonochromeLook monochromeLook(std::uint8_t attribute, bool blinkEnabled);

// The colours a cell is drawn in, on either adapter.
struct ColourLook {
    Rgb foreground;
    Rgb background;
    bool glyphVisible = true;  // false in a blinking cell's off phase and for invisible text
    bool underline = false;
    bool operator==(const ColourLook&) const = default;
};
ColourLook colourLook(const ScreenFrame& frame, std::uint8_t attribute, bool blinkOn);

// Whether the cell's attribute makes it blink (bit 7 with blinking switched on).
bool blinks(const ScreenFrame& frame, std::uint8_t attribute);

}  // namespace pc
