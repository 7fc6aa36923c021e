#pragma once
// The sixteen text colours as a VGA shows them after a mode set, for screens
// that come without a palette of their own (files rather than live frames).
#include <array>

#include "platform/screen_frame.h"

namespace screen_png {

const std::array<pc::Rgb, 16>& vgaTextPalette();

}  // namespace screen_png
