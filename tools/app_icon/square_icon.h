#pragma once
// A square icon cut from a wide picture: the centre square, as tall as the
// picture, scaled down by averaging the pixels each icon pixel covers, so
// that the thin lines of text-mode art blend instead of vanishing.
#include "tools/screen_png/png_file.h"

namespace app_icon {

// `size` by `size` pixels, no larger than the picture's height.
screen_png::RgbImage squareIcon(const screen_png::RgbImage& picture, int size);

}  // namespace app_icon
