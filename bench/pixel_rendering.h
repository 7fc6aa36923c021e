#pragma once
// The pixel renderer's speed: a whole 720 x 400 frame of a screen full of
// text, and the cells a main-menu highlight move changes.
#include "bench/figures.h"

namespace bench {

void measurePixelRendering(Figures& figures);

}  // namespace bench
