// The desktop icon: the centre square of the picture, every source pixel
// averaged into the icon pixel that covers it.
#include <gtest/gtest.h>

#include "tools/app_icon/square_icon.h"

namespace {

using screen_png::RgbImage;

RgbImage pictureOf(int width, int height, const std::vector<pc::Rgb>& pixels) {
    RgbImage image{width, height, {}};
    for (const pc::Rgb& p : pixels) image.pixels.insert(image.pixels.end(), {p.r, p.g, p.b});
    return image;
}

constexpr pc::Rgb R{255, 0, 0}, K{0, 0, 0}, W{255, 255, 255}, B{0, 0, 255};

// Red edges, a black and white centre square, blue edges.
const RgbImage kWide = pictureOf(6, 2,
                                 {R, R, W, K, B, B,  //
                                  R, R, K, W, B, B});

TEST(AppIcon, TheCentreSquareIsCutAndAveraged) {
    const RgbImage whole = app_icon::squareIcon(kWide, 2);
    ASSERT_EQ(whole.width, 2);
    ASSERT_EQ(whole.height, 2);
    EXPECT_EQ(whole.at(0, 0), W);
    EXPECT_EQ(whole.at(1, 0), K);
    EXPECT_EQ(whole.at(0, 1), K);
    EXPECT_EQ(whole.at(1, 1), W);
    // Two white and two black pixels: grey, rounded, and no red or blue.
    const RgbImage one = app_icon::squareIcon(kWide, 1);
    EXPECT_EQ(one.at(0, 0), (pc::Rgb{128, 128, 128}));
}

TEST(AppIcon, AnIconIsNeverLargerThanThePicturesHeight) {
    const RgbImage icon = app_icon::squareIcon(kWide, 64);
    EXPECT_EQ(icon.width, 2);
    EXPECT_EQ(icon.height, 2);
    EXPECT_EQ(icon.pixels.size(), 12u);
}

}  // namespace
