/*
 * Checks the CP437 conversion in both directions: sample codes map to their known code points and
 * back, and every code from 1 to 255 round-trips. Code 0 maps to U+0000 but has no way back, and
 * characters outside the page give no code.
 */
#include <gtest/gtest.h>

#include "tools/cp437/cp437.h"

namespace {

TEST(Cp437, KnownGlyphsMapToTheirCodePoints) {
    struct Case {
        std::uint8_t code;
        char32_t codePoint;
    };
    const Case cases[] = {
        {1, 0x263A},   {24, 0x2191},  {25, 0x2193},  {65, U'A'},    {127, 0x2302}, {128, 0x00C7},
        {176, 0x2591}, {196, 0x2500}, {219, 0x2588}, {223, 0x2580}, {249, 0x2219}, {250, 0x00B7},
        {255, 0x00A0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp437::toUnicode(c.code), c.codePoint) << "code " << int(c.code);
        EXPECT_EQ(cp437::fromUnicode(c.codePoint), c.code) << "code " << int(c.code);
    }
}

TEST(Cp437, EveryCodeButZeroRoundTrips) {
    EXPECT_EQ(cp437::toUnicode(0), 0u);
    // Zero is the one exception to round-tripping: it reads as U+0000, but U+0000 gives no code.
    EXPECT_FALSE(cp437::fromUnicode(0).has_value());
    for (int code = 1; code < 256; ++code) {
        // fromUnicode returns an optional, which is compared with the int directly here.
        EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(static_cast<std::uint8_t>(code))), code);
    }
}

TEST(Cp437, CodePointsOutsideThePageHaveNoCode) {
    EXPECT_FALSE(cp437::fromUnicode(0x20AC).has_value());  // euro sign
    EXPECT_FALSE(cp437::fromUnicode(0x1F600).has_value());
}

}  // namespace
