#pragma once
// The characters (code page 437) of the five frame styles and of the blank
// border that any other style number draws.
#include <cstdint>

namespace windman {

struct FrameCharacters {
    std::uint8_t topLeft;
    std::uint8_t topEdge;
    std::uint8_t topRight;
    std::uint8_t leftEdge;
    std::uint8_t rightEdge;
    std::uint8_t bottomLeft;
    std::uint8_t bottomEdge;
    std::uint8_t bottomRight;
};

// 1 single line, 2 double line, 3 double sides with single top and bottom,
// 4 single sides with double top and bottom, 5 half blocks; else blanks.
const FrameCharacters& frameCharactersOf(std::int16_t style);

}  // namespace windman
