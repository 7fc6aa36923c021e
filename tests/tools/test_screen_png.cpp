/*
 * Checks pictures of the screen cell by cell against the system VGA font. cellShows rebuilds every
 * pixel of one cell from the glyph and the two colours it expects, and cellFilled asks for a cell
 * of one colour. The tests vary attribute bits, the blink phase, monochrome and graphics mode on
 * frames from standardFrame. They also write a PNG and read it back through a temporary directory
 * for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/screen_png_fixture.h"
#include "tools/screen_png/png_file.h"
#include "tools/screen_png/screen_png.h"
#include "tools/screen_png/screen_renderer.h"

namespace {

using screen_png::RgbImage;
using screen_png::VgaFont;
using screen_png_testing::setCell;
using screen_png_testing::standardFrame;
using screen_png_testing::systemFont;

// The RGB values that the tests expect from the standard text palette.
constexpr pc::Rgb kBlack{0x00, 0x00, 0x00};
constexpr pc::Rgb kBlue{0x00, 0x00, 0xAA};
constexpr pc::Rgb kRed{0xAA, 0x00, 0x00};
constexpr pc::Rgb kLightGrey{0xAA, 0xAA, 0xAA};
constexpr pc::Rgb kLightBlue{0x55, 0x55, 0xFF};
constexpr pc::Rgb kLightRed{0xFF, 0x55, 0x55};
constexpr pc::Rgb kYellow{0xFF, 0xFF, 0x55};
constexpr pc::Rgb kWhite{0xFF, 0xFF, 0xFF};

// Every pixel of the cell is the glyph's pixel in `lit` or else `unlit`.
::testing::AssertionResult cellShows(const RgbImage& image, int row, int column, std::uint8_t glyph,
                                     pc::Rgb lit, pc::Rgb unlit) {
    for (int y = 0; y < VgaFont::kCellHeight; ++y) {
        for (int x = 0; x < VgaFont::kCellWidth; ++x) {
            const bool on = systemFont().pixel(glyph, y, x);
            const pc::Rgb expected = on ? lit : unlit;
            // Cell (row, column) starts at pixel (column * kCellWidth, row * kCellHeight). With 9
            // by 16 cells, row 24, column 79 starts at x 711, y 384.
            const pc::Rgb actual =
                image.at(column * VgaFont::kCellWidth + x, row * VgaFont::kCellHeight + y);
            if (!(actual == expected)) {
                return ::testing::AssertionFailure()
                       << "cell " << row << "," << column << " pixel " << x << "," << y << " is "
                       << int(actual.r) << "/" << int(actual.g) << "/" << int(actual.b);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult cellFilled(const RgbImage& image, int row, int column, pc::Rgb colour) {
    // The same colour is passed as lit and unlit, so every pixel of the cell must be that colour
    // whatever the space glyph holds.
    return cellShows(image, row, column, ' ', colour, colour);
}

class ScreenPngFile : public ::testing::Test {
protected:
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("screen_png_test_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::create_directories(directory); }
    void TearDown() override { std::filesystem::remove_all(directory); }
};

TEST_F(ScreenPngFile, WritesA720By400PictureOfTheCells) {
    auto frame = standardFrame();
    // 0x1E is a blue background (1) under a yellow foreground (E).
    setCell(frame, 0, 0, 'A', 0x1E);    // yellow on blue
    // The full block lights the whole cell, so the cell shows only the light red foreground.
    setCell(frame, 0, 1, 219, 0x0C);    // full block, light red
    setCell(frame, 1, 0, ' ', 0x40);    // blank on red
    setCell(frame, 24, 79, 196, 0x7F);  // line, white on light grey, in the last cell
    const auto path = (directory / "frame.png").string();
    ASSERT_TRUE(screen_png::writeScreenPng(frame, path));

    const auto image = screen_png::readRgbPng(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 400);
    EXPECT_TRUE(cellShows(*image, 0, 0, 'A', kYellow, kBlue));
    EXPECT_TRUE(cellFilled(*image, 0, 1, kLightRed));
    EXPECT_TRUE(cellFilled(*image, 1, 0, kRed));
    EXPECT_TRUE(cellShows(*image, 24, 79, 196, kWhite, kLightGrey));
    // A default cell is a blank, so only its black background shows.
    EXPECT_TRUE(cellFilled(*image, 12, 40, kBlack));  // a default cell: blank, light grey on black
}

TEST_F(ScreenPngFile, ReportsAFileThatCannotBeWritten) {
    EXPECT_FALSE(screen_png::writeScreenPng(standardFrame(),
                                            (directory / "missing" / "frame.png").string()));
}

TEST(ScreenRenderer, BlinkBitBlinksTheGlyphOrBrightensTheBackground) {
    auto frame = standardFrame();
    setCell(frame, 3, 3, 'A', 0x9E);  // blinking yellow on blue
    const auto on = screen_png::renderScreen(frame, systemFont(), true);
    const auto off = screen_png::renderScreen(frame, systemFont(), false);
    // In the blink-on phase the glyph is drawn. In the blink-off phase the cell shows only its
    // background.
    EXPECT_TRUE(cellShows(on, 3, 3, 'A', kYellow, kBlue));
    EXPECT_TRUE(cellFilled(off, 3, 3, kBlue));

    frame.blinkEnabled = false;  // bit 7 now selects the bright half of the backgrounds
    const auto bright = screen_png::renderScreen(frame, systemFont(), false);
    // With blink disabled, background 9 is drawn as light blue and the glyph no longer blinks.
    EXPECT_TRUE(cellShows(bright, 3, 3, 'A', kYellow, kLightBlue));
}

TEST(ScreenRenderer, MonochromeAttributesGiveNormalUnderlinedReverseAndHiddenText) {
    auto frame = standardFrame();
    frame.monochrome = true;
    // 0x07 is normal, 0x01 underlined, 0x70 reverse, 0x00 hidden and 0x0F bright.
    setCell(frame, 0, 0, 'A', 0x07);
    setCell(frame, 0, 1, 'A', 0x01);
    setCell(frame, 0, 2, 'A', 0x70);
    setCell(frame, 0, 3, 'A', 0x00);
    setCell(frame, 0, 4, 'A', 0x0F);
    const auto image = screen_png::renderScreen(frame, systemFont(), true);
    EXPECT_TRUE(cellShows(image, 0, 0, 'A', kLightGrey, kBlack));
    EXPECT_TRUE(cellShows(image, 0, 2, 'A', kBlack, kLightGrey));
    EXPECT_TRUE(cellFilled(image, 0, 3, kBlack));
    EXPECT_TRUE(cellShows(image, 0, 4, 'A', kWhite, kBlack));
    for (int x = 0; x < VgaFont::kCellWidth; ++x) {
        // The underline is the bottom scan line of cell 0,1, and it is light grey across the
        // cell's full width.
        EXPECT_EQ(image.at(VgaFont::kCellWidth + x, VgaFont::kCellHeight - 1), kLightGrey)
            << "underline pixel " << x;
    }
}

TEST(ScreenRenderer, GraphicsModeFrameIsBlack) {
    auto frame = standardFrame();
    setCell(frame, 0, 0, 219, 0x0F);
    // Out of text mode the cells are ignored, so even a white full block comes out black.
    frame.textMode = false;
    const auto image = screen_png::renderScreen(frame, systemFont(), true);
    EXPECT_TRUE(cellFilled(image, 0, 0, kBlack));
}

}  // namespace
