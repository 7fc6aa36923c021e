#pragma once
// Nearest colours in the palettes of terminals that cannot take 24-bit colour.
#include <array>
#include <cstdint>

#include "platform/screen_frame.h"

namespace term {

// The nearest of the 240 colours (16-255) of the 256-colour palette whose
// values every terminal agrees on: the 6 x 6 x 6 cube and the grey ramp.
std::uint8_t nearestOf256(pc::Rgb colour);
pc::Rgb rgbOf256(std::uint8_t index);

// The nearest of the 16 basic colours, in the terminal's numbering (0 black,
// 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white; +8 bright),
// judged by the colours that a VGA gives them.
std::uint8_t nearestOf16(pc::Rgb colour);
const std::array<pc::Rgb, 16>& basicColours();

}  // namespace term
