#pragma once
// The last screen of the program for the terminal's normal screen, once the
// program has ended: as on DOS, the closing line or the error report stays
// in view after the program returns to the shell.
#include <string>

#include "platform/screen_frame.h"
#include "term/colour_tier.h"
#include "term/frame_writer.h"

namespace term {

// The rows from the top down to the last one that shows anything, each in
// its colours and without the empty cells at its end, each ending in a line
// break; the terminal's pen is reset after every row.
std::string finalScreenText(const pc::ScreenFrame& frame, ColourTier tier, GlyphSet glyphs);

}  // namespace term
