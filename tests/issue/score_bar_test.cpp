/*
 * Checks the twenty-cell bar that DrawScoreBar draws on row 8, columns 44 to 63: the filled cells,
 * the colours at and beyond its ends, and the cursor left at row 9, column 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "issue/score_bar.h"
#include "platform/console.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

// The cases follow blocks = 1 + whole twentieths of the score, kept within 1 to 20. For example,
// 0.5 gives 11, 0.9 gives 19, 1.0 is capped at 20, and negatives and NaN give 1.
TEST(ScoreBar, ShowsOneBlockMoreForEveryTwentiethOfTheScore) {
    const struct {
        float score;
        int blocks;
    } cases[] = {
        {-3.0f, 1},
        {0.0f, 1},
        {std::nextafter(0.05f, 0.0f), 1},
        {0.05f, 2},
        {std::nextafter(0.5f, 0.0f), 10},
        {0.5f, 11},
        {0.9f, 19},
        {0.95f, 20},
        {0.97f, 20},
        {1.0f, 20},
        {12.5f, 20},
        {std::numeric_limits<float>::infinity(), 20},
        {-std::numeric_limits<float>::infinity(), 1},
        {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        TestMachine t;
        DrawScoreBar(c.score);
        EXPECT_EQ(t.rowText(8, 44, 63),
                  std::string(c.blocks, '\xDB') + std::string(20 - c.blocks, ' '));
        for (int column = 44; column <= 63; ++column)
            EXPECT_EQ(t.attrAt(8, column), 0x78) << column;
        EXPECT_EQ(t.attrAt(8, 43), 0x07);
        EXPECT_EQ(t.attrAt(8, 64), 0x07);
        EXPECT_EQ(pc::consoleRow(), 9);
        EXPECT_EQ(pc::consoleColumn(), 1);
    }
}

}  // namespace
