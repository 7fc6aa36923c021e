#include "windman/frame_styles.h"

#include <array>

namespace windman {

namespace {

constexpr std::array<FrameCharacters, 5> kStyles = {{
    {218, 196, 191, 179, 179, 192, 196, 217},  // single line
    {201, 205, 187, 186, 186, 200, 205, 188},  // double line
    {214, 196, 183, 186, 186, 211, 196, 189},  // double sides, single top and bottom
    {213, 205, 184, 179, 179, 212, 205, 190},  // single sides, double top and bottom
    {220, 220, 220, 221, 222, 223, 223, 223},  // half blocks
}};

constexpr FrameCharacters kBlankBorder = {32, 32, 32, 32, 32, 32, 32, 32};

}  // namespace

const FrameCharacters& frameCharactersOf(std::int16_t style) {
    if (style < 1 || style > int(kStyles.size())) return kBlankBorder;
    return kStyles[std::size_t(style - 1)];
}

}  // namespace windman
