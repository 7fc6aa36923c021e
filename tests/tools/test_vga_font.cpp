/*
 * Checks the font loaded from the system file. glyphRow draws one scan line as '#' for lit pixels
 * and '.' for dark ones, so glyphs can be compared as text. The tests cover the letter A, the
 * ninth-column rule, full and blank codes, and the error for a missing file.
 */
#include <gtest/gtest.h>

#include "tests/tools/screen_png_fixture.h"

namespace {

using screen_png::VgaFont;
using screen_png_testing::systemFont;

std::string glyphRow(std::uint8_t code, int row) {
    std::string text;
    for (int column = 0; column < VgaFont::kCellWidth; ++column)
        text += systemFont().pixel(code, row, column) ? '#' : '.';
    return text;
}

TEST(VgaFont, LetterAMatchesTheAdapterRomAtItsScanLines) {
    const char* expected[VgaFont::kCellHeight] = {
        ".........", ".........", "...#.....", "..###....", ".##.##...", "##...##..",
        "##...##..", "#######..", "##...##..", "##...##..", "##...##..", "##...##..",
        ".........", ".........", ".........", ".........",
    };
    for (int row = 0; row < VgaFont::kCellHeight; ++row)
        EXPECT_EQ(glyphRow('A', row), expected[row]) << "scan line " << row;
}

TEST(VgaFont, NinthColumnRepeatsTheEighthOnlyForLineDrawingCodes) {
    for (int code = 0; code < 256; ++code) {
        const auto glyph = static_cast<std::uint8_t>(code);
        // Only codes 192 to 223 copy column 7 into column 8, so their lines join across cells. All
        // other codes keep the ninth column dark.
        const bool lineDrawing = code >= 192 && code <= 223;
        for (int row = 0; row < VgaFont::kCellHeight; ++row) {
            const bool expected = lineDrawing && systemFont().pixel(glyph, row, 7);
            ASSERT_EQ(systemFont().pixel(glyph, row, 8), expected)
                << "code " << code << " scan line " << row;
        }
    }
}

TEST(VgaFont, FullBlockFillsTheCellAndBlanksAreEmpty) {
    for (int row = 0; row < VgaFont::kCellHeight; ++row) {
        EXPECT_EQ(glyphRow(219, row), "#########");
        // Codes 0, 32 and 255 all draw nothing.
        for (const int blank : {0, 32, 255})
            EXPECT_EQ(glyphRow(static_cast<std::uint8_t>(blank), row), ".........") << blank;
    }
    // The light shade keeps the ninth column dark, as the adapter draws it.
    EXPECT_EQ(glyphRow(176, 0).back(), '.');
    EXPECT_EQ(glyphRow(196, 7), "#########");  // the horizontal line runs on into the next cell
}

TEST(VgaFont, MissingFontIsReported) {
    std::string error;
    EXPECT_FALSE(screen_png::loadVgaFont("/nonexistent/font.ttf", error).has_value());
    // The error text names the path that failed.
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
