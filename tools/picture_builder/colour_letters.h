#pragma once
// The letters that name the sixteen text colours in picture sources: the
// first letter of the colour's name, small for the dark half and capital for
// the bright half (y is brown, the dark yellow; k and K are black and grey).
//   k black   b blue   g green   c cyan   r red   m magenta   y brown   w light grey
//   K grey    B        G         C        R      M           Y yellow  W white
#include <cstdint>
#include <optional>

namespace picture_builder {

std::optional<std::uint8_t> colourFromLetter(char letter);

}  // namespace picture_builder
