#pragma once
// Screenshots of the emulated text screen as PNG files: the pixel renderer's
// 720 x 400 picture of the frame.
#include <string>

#include "platform/screen_frame.h"

namespace screen_png {

// With blinkPhaseOn false, blinking cells show their background only.
// False when the file cannot be written.
bool writeScreenPng(const pc::ScreenFrame& frame, const std::string& path,
                    bool blinkPhaseOn = true);

}  // namespace screen_png
