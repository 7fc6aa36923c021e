#pragma once
// Screenshots of the emulated text screen as PNG files, drawn with the VGA's
// own font and the frame's colours.
#include <string>

#include "platform/screen_frame.h"
#include "tools/screen_png/vga_font.h"

namespace screen_png {

// Draws the frame with the VGA font installed on the system (loaded once).
// With blinkPhaseOn false, blinking cells show their background only.
// False when the font cannot be loaded or the file cannot be written.
bool writeScreenPng(const pc::ScreenFrame& frame, const std::string& path,
                    bool blinkPhaseOn = true);

// The same with a font of the caller's choosing.
bool writeScreenPng(const pc::ScreenFrame& frame, const VgaFont& font, const std::string& path,
                    bool blinkPhaseOn = true);

}  // namespace screen_png
