#include <gtest/gtest.h>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/timing.h"
#include "platform/video_bios.h"
#include "screen/screen_effects.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

// Row r (1-based) of the screen shows the letter 'A' + r - 1 in attribute r.
void paintRows() {
    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < 80; ++c) {
            pc::poke16(pc::kColourTextSegment, std::uint16_t((r * 80 + c) * 2),
                       std::uint16_t(((r + 1) << 8) | ('A' + r)));
        }
    }
}

TEST(ScrollWindow, OpenedLinesTakeTheTopLeftCellsAttributeAndTheCursorStaysThere) {
    TestMachine t;
    paintRows();
    ScrollWindowDown(3, 10, 6, 20, 1);
    EXPECT_EQ(t.charAt(3, 10), ' ');
    EXPECT_EQ(t.attrAt(3, 10), 3);
    EXPECT_EQ(t.charAt(4, 15), 'C');
    EXPECT_EQ(t.charAt(6, 20), 'E');
    EXPECT_EQ(t.charAt(7, 20), 'G');
    EXPECT_EQ(t.charAt(3, 21), 'C');
    EXPECT_EQ(pc::biosGetCursor(0).dx(), 0x0209);
    ScrollWindowUp(3, 10, 6, 20, 2);
    EXPECT_EQ(t.charAt(3, 10), 'D');
    EXPECT_EQ(t.charAt(5, 10), ' ');
    EXPECT_EQ(t.attrAt(6, 10),
              3);  // the top-left cell at the time: the blank the first scroll opened
}

TEST(ScrollWindow, ZeroOrTooManyLinesBlankTheWindow) {
    for (int lines : {0, 4, 5, 200, -1}) {
        TestMachine t;
        paintRows();
        ScrollWindowUp(2, 1, 5, 80, std::int16_t(lines));
        for (int r = 2; r <= 5; ++r) EXPECT_EQ(t.rowText(r), std::string(80, ' ')) << lines;
        EXPECT_EQ(t.attrAt(5, 80), 2) << lines;
        EXPECT_EQ(t.charAt(6, 1), 'F');
    }
}

TEST(ScrollWindow, ClosingSlideLeavesTheScreenBlankInTheFirstTopLeftAttribute) {
    TestMachine t;
    paintRows();
    for (int i = 0; i < 25; ++i) ScrollWindowDown(1, 1, 25, 80, 1);
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(t.rowText(r), std::string(80, ' '));
        EXPECT_EQ(t.attrAt(r, 40), 1);
    }
}

TEST(CurtainClear, FourStripsScrollInAlternatingDirectionsUntilBlank) {
    TestMachine t;
    paintRows();
    std::vector<std::vector<std::uint8_t>> frames;
    t.host().onFrame = [&](pc::Machine&) { frames.push_back(t.screenBytes()); };
    const std::uint64_t start = pc::now();
    CurtainClear();
    const std::uint64_t duration = pc::now() - start;
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(t.rowText(r), std::string(80, ' '));
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(t.attrAt(r, c), 0x07);
    }
    // Seen as an animation of about a third of a second.
    EXPECT_GT(duration, 250'000'000u);
    EXPECT_LT(duration, 450'000'000u);
    ASSERT_GT(frames.size(), 10u);
    // Part way through, strips 1 and 3 have moved down and 2 and 4 up, all
    // by about the same number of lines.
    const auto& mid = frames[frames.size() / 2];
    auto charAt = [&](int row, int column) {
        return mid[std::size_t(((row - 1) * 80 + column - 1) * 2)];
    };
    for (int strip = 0; strip < 4; ++strip) {
        const int column = strip * 20 + 1;
        const bool down = strip % 2 == 0;
        int blank = 0;
        while (blank < 25 && charAt(down ? blank + 1 : 25 - blank, column) == ' ') ++blank;
        EXPECT_GT(blank, 3) << strip;
        EXPECT_LT(blank, 22) << strip;
        const int firstShown = down ? blank + 1 : 1;
        const char expected = char(down ? 'A' : 'A' + blank);
        EXPECT_EQ(charAt(firstShown, column), expected) << strip;
        EXPECT_EQ(charAt(firstShown, column + 19), expected) << strip;
    }
}

TEST(CurtainClear, PageSizeGivingMoreThan25RowsClearsOneRowFewer) {
    TestMachine t;
    paintRows();
    pc::poke16(pc::bda::kSegment, pc::bda::kPageSize, 2 * 80 * 27);  // 27 rows by the division
    CurtainClear();
    EXPECT_EQ(t.charAt(25, 1), ' ');  // rows 0-25 are cleared: 26 rows
    t.host().onFrame = nullptr;
}

TEST(CurtainClear, ZeroColumnsDoesNothing) {
    TestMachine t;
    paintRows();
    pc::poke16(pc::bda::kSegment, pc::bda::kColumns, 0);
    CurtainClear();
    EXPECT_EQ(t.charAt(1, 1), 'A');
}

TEST(WaitRetrace, CountsBlankingStartsInPassesOf25) {
    const struct {
        std::int16_t count;
        int waits;
    } cases[] = {{1, 50}, {15, 400}, {2, 75}};
    for (const auto& c : cases) {
        TestMachine t;
        const std::uint64_t start = pc::now();
        WaitRetrace(c.count);
        const double lines = double(pc::now() - start) / double(pc::timing::kLineNs);
        // Each single wait ends at the next scan line's blanking; a frame's
        // vertical blanking swallows up to 49 of them.
        EXPECT_GE(lines, c.waits - 1) << c.count;
        EXPECT_LE(lines, c.waits + 50) << c.count;
        EXPECT_TRUE(t.machine().interruptsEnabled);
    }
}

TEST(WaitRetrace, ZeroReturnsWithoutReadingTheStatusPort) {
    TestMachine t;
    const std::uint64_t start = pc::now();
    WaitRetrace(0);
    EXPECT_EQ(pc::now(), start);
}

TEST(WaitRetrace, BrokenStatusPortCannotHang) {
    TestMachine t;
    pc::poke16(pc::bda::kSegment, pc::bda::kCrtPort, 0x0000);  // a port that never changes
    WaitRetrace(3);                                            // must not hang
    SUCCEED();
}

}  // namespace
