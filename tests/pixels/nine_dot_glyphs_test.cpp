// The font as the adapter draws it: the ROM's scan lines in a 9-dot cell,
// the ninth dot repeated only for the line-drawing codes.
#include <gtest/gtest.h>

#include <string>

#include "pixels/nine_dot_glyphs.h"

namespace {

using pixels::kCellHeight;
using pixels::kCellWidth;
using pixels::nineDotRow;

std::string glyphRow(std::uint8_t code, int row) {
    std::string text;
    for (int column = 0; column < kCellWidth; ++column)
        text += (nineDotRow(code, row) >> (kCellWidth - 1 - column) & 1) != 0 ? '#' : '.';
    return text;
}

TEST(NineDotGlyphs, LetterAMatchesTheAdapterRomAtItsScanLines) {
    const char* expected[kCellHeight] = {
        ".........", ".........", "...#.....", "..###....", ".##.##...", "##...##..",
        "##...##..", "#######..", "##...##..", "##...##..", "##...##..", "##...##..",
        ".........", ".........", ".........", ".........",
    };
    for (int row = 0; row < kCellHeight; ++row)
        EXPECT_EQ(glyphRow('A', row), expected[row]) << "scan line " << row;
}

TEST(NineDotGlyphs, NinthDotRepeatsTheEighthOnlyForLineDrawingCodes) {
    int joined = 0;
    for (int code = 0; code < 256; ++code) {
        const auto glyph = static_cast<std::uint8_t>(code);
        const bool lineDrawing = code >= 0xC0 && code <= 0xDF;
        for (int row = 0; row < kCellHeight; ++row) {
            const bool eighth = (nineDotRow(glyph, row) & 2u) != 0;
            const bool ninth = (nineDotRow(glyph, row) & 1u) != 0;
            ASSERT_EQ(ninth, lineDrawing && eighth) << "code " << code << " scan line " << row;
            joined += ninth;
        }
    }
    EXPECT_GT(joined, 0);  // the rule was exercised, not vacuously true
}

TEST(NineDotGlyphs, BlocksLinesShadesAndBlanks) {
    for (int row = 0; row < kCellHeight; ++row) {
        EXPECT_EQ(glyphRow(0xDB, row), "#########") << "full block";
        for (const int blank : {0x00, 0x20, 0xFF})
            EXPECT_EQ(glyphRow(static_cast<std::uint8_t>(blank), row), ".........") << blank;
    }
    EXPECT_EQ(glyphRow(0xC4, 7), "#########");  // a horizontal line runs on into the next cell
    EXPECT_EQ(glyphRow(0xC4, 6), ".........");
    EXPECT_EQ(glyphRow(0xB0, 0), "...#...#.");  // the light shade's eighth dot does not join
    EXPECT_EQ(glyphRow(0xB3, 7), "...##....");  // a vertical line stays in its column
}

}  // namespace
