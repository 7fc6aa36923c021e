/*
 * Checks FillAttribute, which sets the attribute byte of every cell in an inclusive rectangle of
 * one text page and leaves characters alone. Unlike FastPrint it uses 80-cell rows and 4096-byte
 * pages whatever the BIOS data area holds, yet with the default data area page 1 lands on the same
 * cells FastPrint writes. Rectangles are cut to the 25 by 80 screen, and empty or off-page ones
 * write nothing and take no time.
 */
#include <gtest/gtest.h>

#include <ostream>
#include "tests/windman/windman_test_support.h"
#include "windman/video_text.h"

namespace {

using windman_test::Cell;
using windman_test::cellAt;
using windman_test::patternCell;

// Bounds are inclusive and 1-based, matching the function's arguments.
struct Rectangle {
    int top, left, bottom, right;
    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
};

// Every cell of page 0 inside `changed` has the pattern's character with
// `attribute`; every other cell is the pattern unchanged.
void expectOnlyAttributesIn(const Rectangle& changed, std::uint8_t attribute) {
    // Every cell of page 0 is checked, so a stray write anywhere on it fails.
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            Cell expected = patternCell(row, column);
            if (changed.contains(row, column)) expected.attribute = attribute;
            ASSERT_EQ(cellAt(row, column), expected) << "row " << row << ", column " << column;
        }
    }
}

class FillAttributeTest : public ::testing::Test {
protected:
    testing_host::TestMachine machine_;
    // The pattern gives each cell a known character and attribute to compare against.
    void SetUp() override { windman_test::fillPattern(); }
};

TEST_F(FillAttributeTest, ChangesAttributesOfTheRectangleOnly) {
    // Rows 5 to 11, columns 17 and 18, attribute 0.
    FillAttribute(5, 17, 11, 18, 0x00, 0, -1);
    expectOnlyAttributesIn({5, 17, 11, 18}, 0x00);
}

TEST_F(FillAttributeTest, RowsAreAlways80CellsWhateverTheBiosDataAreaSays) {
    // Despite 40 columns and an 800h page in the data area, page 1 starts at 1000h, row 2 at 80
    // cells, and the +1 picks the attribute byte.
    pc::poke16(pc::bda::kSegment, pc::bda::kColumns, 40);
    pc::poke16(pc::bda::kSegment, pc::bda::kPageSize, 0x0800);
    FillAttribute(2, 3, 2, 3, 0x6B, 1, -1);
    EXPECT_EQ(pc::peek8(pc::kColourTextSegment, 0x1000 + (80 + 2) * 2 + 1), 0x6B);
}

TEST_F(FillAttributeTest, PageOneIsTheSameCellsFastPrintWrites) {
    FastPrint("Z", 7, 9, 0x07, 1, -1);
    FillAttribute(7, 9, 7, 9, 0x3C, 1, -1);
    EXPECT_EQ(cellAt(7, 9, pc::kColourTextSegment, 1), (Cell{'Z', 0x3C}));
    EXPECT_EQ(cellAt(7, 9), patternCell(7, 9));
}

TEST_F(FillAttributeTest, RectangleReachingPastTheScreenIsCutToIt) {
    const auto before = windman_test::memoryImage();
    // The rectangle overhangs every edge, so the whole 25 by 80 screen is filled.
    FillAttribute(-4, -10, 40, 200, 0x08, 0, -1);
    expectOnlyAttributesIn({1, 1, 25, 80}, 0x08);
    // Only the 2000 attribute bytes of page 0 changed.
    const auto changed = windman_test::changedAddresses(before, windman_test::memoryImage());
    ASSERT_FALSE(changed.empty());
    // The first change is the first cell's attribute at 0xB8001, and the last lies within the 4000
    // bytes of page 0.
    EXPECT_GE(changed.front(), 0xB8001u);
    EXPECT_LE(changed.back(), 0xB8000u + 3999u);
}

struct EmptyCase {
    const char* name;
    std::int16_t top, left, bottom, right, page;
};
void PrintTo(const EmptyCase& c, std::ostream* out) { *out << c.name; }

class FillAttributeWritesNothing : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(FillAttributeWritesNothing, AndDoesNotWait) {
    testing_host::TestMachine machine;
    const EmptyCase c = GetParam();
    const auto before = windman_test::memoryImage();
    const std::uint64_t start = pc::now();
    // A last argument of 0, and the clock must not advance for an empty fill.
    FillAttribute(c.top, c.left, c.bottom, c.right, 0x4E, c.page, 0);
    EXPECT_EQ(windman_test::memoryImage(), before) << c.name;
    EXPECT_EQ(pc::now(), start) << c.name;
}

// The first two rectangles are inverted; the next two lie wholly off the screen; page 8 lies past
// video memory; the last page is negative.
INSTANTIATE_TEST_SUITE_P(Limits, FillAttributeWritesNothing,
                         ::testing::Values(EmptyCase{"bottom above top", 10, 5, 9, 20, 0},
                                           EmptyCase{"right left of left", 10, 20, 12, 19, 0},
                                           EmptyCase{"below the screen", 26, 1, 30, 80, 0},
                                           EmptyCase{"right of the screen", 1, 81, 25, 90, 0},
                                           EmptyCase{"page beyond video memory", 1, 1, 25, 80, 8},
                                           EmptyCase{"negative page", 1, 1, 25, 80, -1}));

TEST(FillAttributeMonochrome, UsesPageZeroOfMonochromeMemory) {
    testing_host::TestMachine machine(7);
    // Page 2 is ignored in mode 7; only columns 4 and 5 change, so column 6 keeps attribute 07h,
    // and the spaces come from the fresh machine's memory.
    FillAttribute(3, 4, 3, 5, 0x70, 2, -1);
    EXPECT_EQ(cellAt(3, 4, pc::kMonoTextSegment), (Cell{' ', 0x70}));
    EXPECT_EQ(cellAt(3, 5, pc::kMonoTextSegment), (Cell{' ', 0x70}));
    EXPECT_EQ(cellAt(3, 6, pc::kMonoTextSegment), (Cell{' ', 0x07}));
}

}  // namespace
