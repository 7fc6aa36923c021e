// Which colours the terminal is sent, by what the environment and terminfo say.
#include <gtest/gtest.h>

#include "term/colour_quantise.h"
#include "term/colour_tier.h"

namespace {

using term::ColourTier;
using term::ColourTraits;

// One table row: a label printed on failure, the inputs, and the tier expected from them.
struct TierCase {
    const char* name;
    ColourTraits traits;
    ColourTier tier;
};

// Arguments follow ColourTraits' field order: COLORTERM value, NO_COLOR value, whether terminfo
// has an entry, whether it reports RGB, and its colour count, with -1 for none.
ColourTraits traits(const char* colorTerm, const char* noColor, bool found, bool rgb, int colours) {
    return ColourTraits{colorTerm, noColor, found, rgb, colours};
}

TEST(ColourTier, ChosenFromEnvironmentAndTerminfo) {
    const TierCase cases[] = {
        {"COLORTERM truecolor", traits("truecolor", "", true, false, 256), ColourTier::TrueColour},
        {"COLORTERM 24bit", traits("24bit", "", true, false, 8), ColourTier::TrueColour},
        {"terminfo RGB or Tc", traits("", "", true, true, 256), ColourTier::TrueColour},
        {"xterm-256color", traits("", "", true, false, 256), ColourTier::Palette256},
        {"other COLORTERM values mean nothing", traits("yes", "", true, false, 256),
         ColourTier::Palette256},
        {"xterm", traits("", "", true, false, 8), ColourTier::Palette16},
        {"16 colours", traits("", "", true, false, 16), ColourTier::Palette16},
        {"no terminfo entry", traits("", "", false, false, -1), ColourTier::Palette16},
        {"an entry without colours", traits("", "", true, false, -1), ColourTier::Monochrome},
        {"NO_COLOR wins", traits("truecolor", "1", true, true, 256), ColourTier::Monochrome},
        {"NO_COLOR empty is unset", traits("truecolor", "", true, false, 256),
         ColourTier::TrueColour},
    };
    // By the table, a non-empty NO_COLOR beats everything, then COLORTERM truecolor or 24bit or
    // terminfo RGB give true colour, 256 colours give the 256 palette, a missing entry falls back
    // to 16, and an entry without a count is monochrome.
    for (const TierCase& c : cases) {
        EXPECT_EQ(term::chooseColourTier(c.traits), c.tier) << c.name;
    }
}

TEST(ColourQuantise, VgaColoursAreExactInSixteenAndCloseInTheCube) {
    for (int index = 0; index < 16; ++index) {
        // Each basic colour must map back to its own index, and its nearest 256-palette colour
        // must lie within a summed channel difference of 30.
        const pc::Rgb colour = term::basicColours()[index];
        EXPECT_EQ(term::nearestOf16(colour), index);
        const pc::Rgb cube = term::rgbOf256(term::nearestOf256(colour));
        EXPECT_LE(
            std::abs(cube.r - colour.r) + std::abs(cube.g - colour.g) + std::abs(cube.b - colour.b),
            30)
            << "colour " << index;
    }
}

TEST(ColourQuantise, NearestOf256IsTheTrueNearest) {
    // Every 17th value of each channel, against a search of all 240 colours.
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) {
                const pc::Rgb colour{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
                auto distance = [&](int index) {
                    const pc::Rgb c = term::rgbOf256(std::uint8_t(index));
                    return (c.r - r) * (c.r - r) + (c.g - g) * (c.g - g) + (c.b - b) * (c.b - b);
                };
                // The search skips indexes 0 to 15, so it spans only the 240 entries from 16 to
                // 255.
                int best = 16;
                for (int index = 17; index < 256; ++index) {
                    if (distance(index) < distance(best)) best = index;
                }
                // Distances are compared rather than indexes, so a tie between equally near
                // colours still passes.
                ASSERT_EQ(distance(term::nearestOf256(colour)), distance(best))
                    << r << "," << g << "," << b;
            }
        }
    }
}

}  // namespace
