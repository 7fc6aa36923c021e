#pragma once
// A cell as the terminal is told to show it: the glyph and the pen (colours
// and attributes) in the terms of the terminal's colour tier. Two cells that
// would look the same on the terminal compare equal, so a change of the
// emulated screen that the terminal cannot show sends nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen_frame.h"
#include "term/colour_tier.h"

namespace term {

struct Pen {
    std::uint32_t foreground = 0;  // 0xRRGGBB in 24-bit colour, else a palette index
    std::uint32_t background = 0;
    bool bright = false;     // monochrome tier: SGR 1
    bool underline = false;  // SGR 4
    bool reverse = false;    // monochrome tier: SGR 7
    bool blink = false;      // bold-16 tier: SGR 5, the terminal blinks the glyph
    bool operator==(const Pen&) const = default;
};

struct ShownCell {
    std::uint8_t character = ' ';  // code page 437; a blank where nothing is drawn
    Pen pen;
    bool operator==(const ShownCell&) const = default;
};

// The whole screen, row by row from the top.
using ShownCells = std::array<ShownCell, pc::ScreenFrame::kRows * pc::ScreenFrame::kColumns>;

// A cell whose contents on the terminal are not known: it equals no cell
// that shownCell gives, since those never hold the blank code 0.
constexpr ShownCell kUnknownCell{0, Pen{}};

ShownCell shownCell(const pc::ScreenFrame& frame, const pc::ScreenFrame::Cell& cell,
                    ColourTier tier, bool blinkOn);

// Appends the SGR sequence that changes the terminal's pen from `previous`
// (none: unknown) to `next`.
void appendPenChange(std::string& out, const std::optional<Pen>& previous, const Pen& next,
                     ColourTier tier);

}  // namespace term
