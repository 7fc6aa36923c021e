// Screenshots as PNG files: the renderer's picture written and read back, and
// the committed screens of the issue are exactly what the renderer draws.
#include <gtest/gtest.h>

#include <filesystem>

#include "pixels/text_renderer.h"
#include "tools/screen_png/png_file.h"
#include "tools/screen_png/screen_png.h"
#include "tools/screen_png/vga_text_palette.h"
#include "tools/screenshots/reader_journey.h"

namespace {

pc::ScreenFrame standardFrame() {
    pc::ScreenFrame frame;
    frame.colours = screen_png::vgaTextPalette();
    return frame;
}

::testing::AssertionResult samePicture(const screen_png::RgbImage& image,
                                       const std::vector<pixels::Rgba>& picture) {
    // The size is checked first so that the indexing below stays inside picture. On a mismatch the
    // message gives the size that was read.
    if (image.width != pixels::kPictureWidth || image.height != pixels::kPictureHeight)
        return ::testing::AssertionFailure() << image.width << " x " << image.height;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // picture is row-major with kPictureWidth pixels per row. Only red, green and blue are
            // compared, so alpha plays no part.
            const pixels::Rgba expected = picture[std::size_t(y) * pixels::kPictureWidth + x];
            if (!(image.at(x, y) == pc::Rgb{expected.r, expected.g, expected.b}))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

class ScreenPngFile : public ::testing::Test {
protected:
    // The current test's name goes into the directory, so each test writes to its own folder.
    // SetUp creates it and TearDown removes everything in it.
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("screen_png_test_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::create_directories(directory); }
    void TearDown() override { std::filesystem::remove_all(directory); }
};

TEST_F(ScreenPngFile, WritesTheRenderersPictureInEitherBlinkPhase) {
    auto frame = standardFrame();
    frame.cells[0] = {'A', 0x9E};      // blinking yellow on blue
    frame.cells[1999] = {0xC4, 0x7F};  // line, white on light grey, in the last cell
    // Both passes write the same path, so after the loop the file holds the blink-off picture.
    for (const bool blinkOn : {true, false}) {
        const auto path = (directory / "frame.png").string();
        ASSERT_TRUE(screen_png::writeScreenPng(frame, path, blinkOn));
        const auto image = screen_png::readRgbPng(path);
        ASSERT_TRUE(image.has_value());
        EXPECT_TRUE(samePicture(*image, pixels::renderPicture(frame, blinkOn)));
    }
    // The file now holds the blink-off picture, so it must differ from the blink-on one. That
    // proves the blinking cell really changes between phases.
    EXPECT_FALSE(samePicture(*screen_png::readRgbPng((directory / "frame.png").string()),
                             pixels::renderPicture(frame, true)));
}

// The "missing" folder is never created, so the write has no parent folder to go into.
TEST_F(ScreenPngFile, ReportsAFileThatCannotBeWritten) {
    EXPECT_FALSE(screen_png::writeScreenPng(standardFrame(),
                                            (directory / "missing" / "frame.png").string()));
}

TEST(CommittedScreens, MainMenuIsTheRenderersPictureByteForByte) {
    std::string error;
    const auto issue =
        screenshots::readIssueFiles(std::string(TARAVELLE_SOURCE_DIR) + "/data", error);
    ASSERT_TRUE(issue.has_value()) << error;
    const pc::ScreenFrame menu =
        screenshots::runReader(*issue, screenshots::pressKeys({screenshots::kLetTimeOut}));
    const auto committed = screen_png::readRgbPng(std::string(TARAVELLE_SOURCE_DIR) +
                                                  "/docs/screens/02-main-menu.png");
    ASSERT_TRUE(committed.has_value());
    EXPECT_TRUE(samePicture(*committed, pixels::renderPicture(menu, true)));
}

}  // namespace
