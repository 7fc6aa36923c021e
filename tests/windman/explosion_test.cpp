#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "windman/explosion.h"

namespace {

using windman::explosionFrames;
using windman::WindowRect;

TEST(ExplosionFrames, PopUpSizedWindows) {
    // 31 x 3: column step 10, row step 1.
    EXPECT_EQ(explosionFrames({11, 25, 13, 55}),
              (std::vector<WindowRect>{{11, 30, 13, 50}, {11, 25, 13, 55}}));
    // 31 x 5: column step 6.
    EXPECT_EQ(explosionFrames({11, 25, 15, 55}),
              (std::vector<WindowRect>{{12, 34, 14, 46}, {11, 28, 15, 52}, {11, 25, 15, 55}}));
    // 1 x 9: row step 9 reaches the full size at once.
    EXPECT_EQ(explosionFrames({8, 40, 16, 40}), (std::vector<WindowRect>{{8, 40, 16, 40}}));
}

TEST(ExplosionFrames, EvenSizesGrowFromAnInvertedCentre) {
    EXPECT_EQ(explosionFrames({5, 5, 6, 6}), (std::vector<WindowRect>{{5, 5, 6, 6}}));
    EXPECT_EQ(explosionFrames({1, 1, 4, 4}), (std::vector<WindowRect>{{2, 2, 3, 3}, {1, 1, 4, 4}}));
}

int ceilDivide(int a, int b) { return (a + b - 1) / b; }

// Over every window size of the screen: each frame contains the one before,
// the last is the window, and the count is
// max(1, ceil((H/2) / row step), ceil((W/2) / column step)).
TEST(ExplosionFrames, EverySizeOfTheScreenGrowsToItsWindow) {
    for (int height = 1; height <= 23; ++height) {
        for (int width = 1; width <= 78; ++width) {
            const WindowRect window{2, 2, 1 + height, 1 + width};
            const auto frames = explosionFrames(window);
            const int rowStep = width < height ? std::max((width / 2 + height) / width, 1) : 1;
            const int columnStep = width < height ? 1 : std::max((height / 2 + width) / height, 1);
            const int expected =
                std::max({1, ceilDivide(height / 2, rowStep), ceilDivide(width / 2, columnStep)});
            ASSERT_EQ(int(frames.size()), expected) << width << " x " << height;
            ASSERT_EQ(frames.back(), window);
            for (std::size_t i = 1; i < frames.size(); ++i) {
                const WindowRect& a = frames[i - 1];
                const WindowRect& b = frames[i];
                ASSERT_TRUE(b.top <= a.top && b.left <= a.left && b.bottom >= a.bottom &&
                            b.right >= a.right);
                ASSERT_TRUE(a.top <= a.bottom && a.left <= a.right);
            }
        }
    }
}

TEST(ExplosionFrames, WidestSixteenBitWindowEnds) {
    const WindowRect window{-32768, -32768, 32767, 32767};
    const auto frames = explosionFrames(window);
    EXPECT_EQ(frames.size(), 32768u);
    EXPECT_EQ(frames.back(), window);
}

}  // namespace
