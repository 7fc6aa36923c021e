/*
 * Drives OpenWindow on an emulated PC whose page 0 holds a distinct character and attribute in
 * every cell, then compares cells against that pattern to find every write. Parameterised suites
 * cover the border bytes of each frame style, how a title is cut to the interior width, where each
 * shadow mode falls, and clipping at the screen edges. Single tests cover page selection with
 * waiting writes, and rectangles with no rows or columns. gtest builds a new fixture per test, and
 * SetUp repaints the pattern, so no case sees another case's window.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "tests/windman/windman_test_support.h"
#include "windman/open_window.h"

namespace {

using windman_test::Cell;
using windman_test::cellAt;
using windman_test::patternCell;

// These are the attribute bytes MakeAttribute gives for the fixed colours openAtOnce passes:
// foreground 15 on background 1 for the frame and interior, and title foreground 14 on the same
// background.
constexpr std::uint8_t kWhiteOnBlue = 0x1F;
constexpr std::uint8_t kYellowOnBlue = 0x1E;

// Draws at once on page 0, writing without waits.
void openAtOnce(int top, int left, int bottom, int right, int style, int shadow,
                const std::string& title) {
    // After the style come foreground 15, background 1, delay 0, the shadow, title foreground 14,
    // the title, page 0 and direct-write flag -1. A delay of 0 and flag -1 keep the emulated clock
    // still, as the explosion and snow-free tests show.
    OpenWindow(std::int16_t(top), std::int16_t(left), std::int16_t(bottom), std::int16_t(right),
               std::int16_t(style), 15, 1, 0, std::int16_t(shadow), 14, title, 0, -1);
}

class OpenWindowTest : public ::testing::Test {
protected:
    // It is built afresh for each test. cellAt and the pattern helpers take no machine argument
    // and read the current emulated memory.
    testing_host::TestMachine machine_;
    void SetUp() override { windman_test::fillPattern(); }

    // The window's cells of one frame row, as characters.
    std::string rowText(int row, int first, int last) const {
        return machine_.rowText(row, first, last);
    }
};

// Each string holds three bytes that line() spreads over the seven-column frame row. The first and
// last go in the corners or side edges, and the middle one repeats five times.
struct StyleCase {
    int style;
    std::string top;     // corner, edge, corner
    std::string middle;  // edge, blank, edge
    std::string bottom;
};

class FrameStyles : public OpenWindowTest, public ::testing::WithParamInterface<StyleCase> {};

// The interior spans rows 5-7 and columns 10-14, so the frame takes rows 4-8 and columns 9-15. The
// ring one cell wider must still show the pattern, which proves shadow 0 draws nothing and no
// write spills over.
TEST_P(FrameStyles, DrawFrameAroundBlankInterior) {
    const StyleCase c = GetParam();
    openAtOnce(5, 10, 7, 14, c.style, 0, "");
    // For "abc" this yields "a", then five "b", then "c": the seven cells from column 9 to 15.
    const auto line = [](const std::string& three) {
        return three.substr(0, 1) + std::string(5, three[1]) + three.substr(2);
    };
    EXPECT_EQ(rowText(4, 9, 15), line(c.top));
    for (int row = 5; row <= 7; ++row) EXPECT_EQ(rowText(row, 9, 15), line(c.middle));
    EXPECT_EQ(rowText(8, 9, 15), line(c.bottom));
    for (int row = 3; row <= 9; ++row) {
        for (int column = 8; column <= 16; ++column) {
            const bool inWindow = row >= 4 && row <= 8 && column >= 9 && column <= 15;
            if (inWindow) {
                // Only the attribute is checked here, because the row comparisons above already
                // cover these cells' characters.
                EXPECT_EQ(cellAt(row, column).attribute, kWhiteOnBlue);
            } else {
                EXPECT_EQ(cellAt(row, column), patternCell(row, column));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FrameStyles,
    ::testing::Values(StyleCase{1, "\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"},
                      StyleCase{2, "\xC9\xCD\xBB", "\xBA \xBA", "\xC8\xCD\xBC"},
                      StyleCase{3, "\xD6\xC4\xB7", "\xBA \xBA", "\xD3\xC4\xBD"},
                      StyleCase{4, "\xD5\xCD\xB8", "\xB3 \xB3", "\xD4\xCD\xBE"},
                      StyleCase{5, "\xDC\xDC\xDC", "\xDD \xDE", "\xDF\xDF\xDF"},
                      StyleCase{0, "   ", "   ", "   "}, StyleCase{6, "   ", "   ", "   "},
                      StyleCase{-1, "   ", "   ", "   "}));

// The window has two interior rows starting at column 10, so the top frame row is row 4 and runs
// from column 9 to right plus one.
struct TitleCase {
    const char* name;
    int style;
    std::string title;
    int right;            // interior from column 10
    std::string topLine;  // from column 9 to the right corner
    int titleFirst;       // first column in the title colour, 0 for none
    int titleLast;
};
// Lets gtest print a failing case by its name instead of its raw bytes; CaseName builds the test
// name from the same field.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class Titles : public OpenWindowTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Titles, SitBetweenBracketsInTheTitleColour) {
    const TitleCase c = GetParam();
    openAtOnce(5, 10, 6, c.right, c.style, 0, c.title);
    const int corner = c.right + 1;
    EXPECT_EQ(rowText(4, 9, corner), c.topLine) << c.name;
    for (int column = 9; column <= corner; ++column) {
        // A titleFirst of 0 makes this range empty, because the loop starts at column 9 and
        // titleLast is then 0 too.
        const bool title = column >= c.titleFirst && column <= c.titleLast;
        EXPECT_EQ(cellAt(4, column).attribute, title ? kYellowOnBlue : kWhiteOnBlue)
            << c.name << ", column " << column;
    }
}

// The title follows an opening bracket at column 10 and is cut so that both brackets fit in the
// interior. Seven columns (10-16) leave five letters in columns 11-15, two columns leave only the
// brackets, and one column leaves a plain edge. Ten columns fit "[Reviews]" with one edge cell
// before the corner. Brackets keep the frame colour.
INSTANTIATE_TEST_SUITE_P(
    Widths, Titles,
    ::testing::Values(TitleCase{"seven wide", 1, "Reviews", 16, "\xDA[Revie]\xBF", 11, 15},
                      TitleCase{"two wide", 1, "Reviews", 11, "\xDA[]\xBF", 0, 0},
                      TitleCase{"one wide", 1, "Reviews", 10, "\xDA\xC4\xBF", 0, 0},
                      TitleCase{"ten wide", 2, "Reviews", 19, "\xC9[Reviews]\xCD\xBB", 11, 17},
                      TitleCase{"blank border", 0, "Reviews", 16, " [Revie] ", 11, 15},
                      TitleCase{"four wide", 1, "Taravelle", 13, "\xDA[Ta]\xBF", 11, 12}),
    windman_test::CaseName());

using CellSet = std::set<std::pair<int, int>>;

// Returns every cell of the inclusive rectangle as 1-based row and column pairs.
CellSet cellsOf(int top, int left, int bottom, int right) {
    CellSet cells;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) cells.insert({row, column});
    }
    return cells;
}

// a is taken by value, so the union is built in that copy and the caller's set is untouched.
CellSet unite(CellSet a, const CellSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// cells lists where the shadow lands and attribute is what those cells get. lightShade says
// whether their characters also become 176.
struct ShadowCase {
    const char* name;
    int shadow;
    CellSet cells;
    bool lightShade;  // else the characters stay
    std::uint8_t attribute;
};
void PrintTo(const ShadowCase& c, std::ostream* out) { *out << c.name; }

class Shadows : public OpenWindowTest, public ::testing::WithParamInterface<ShadowCase> {};

// Interior rows 5-10, columns 20-40; the frame covers rows 4-11, columns 19-41.
TEST_P(Shadows, FallOneRowLowerAndTwoColumnsAside) {
    const ShadowCase c = GetParam();
    openAtOnce(5, 20, 10, 40, 1, c.shadow, "");
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            // Frame cells are skipped because FrameStyles covers them. Every other cell of the
            // 25x80 screen must keep the pattern unless the case lists it.
            if (row >= 4 && row <= 11 && column >= 19 && column <= 41) continue;
            Cell expected = patternCell(row, column);
            if (c.cells.count({row, column}) != 0) {
                expected.attribute = c.attribute;
                if (c.lightShade) expected.character = 176;
            }
            ASSERT_EQ(cellAt(row, column), expected)
                << c.name << ": row " << row << ", column " << column;
        }
    }
}

// Lower left means columns 17-18, just left of the frame, from row 5 (one below the frame's top
// row 4) to row 11, plus row 12 from column 17 to 39, which is the frame's 19-41 moved two columns
// left. Lower right mirrors this at columns 42-43 and row 12, columns 21-43.
const CellSet kLowerLeft = unite(cellsOf(5, 17, 11, 18), cellsOf(12, 17, 12, 39));
const CellSet kLowerRight = unite(cellsOf(5, 42, 11, 43), cellsOf(12, 21, 12, 43));

// Shadow -1 sets attributes to 0x00 and -2 sets them to 0x08; both keep the characters and fall
// lower left. -3 and -9 give the lower-right 0x08 shadow. 7 overwrites characters with 176 in
// attribute 0x07.
INSTANTIATE_TEST_SUITE_P(Modes, Shadows,
                         ::testing::Values(ShadowCase{"none", 0, {}, false, 0},
                                           ShadowCase{"black", -1, kLowerLeft, false, 0x00},
                                           ShadowCase{"dark grey", -2, kLowerLeft, false, 0x08},
                                           ShadowCase{"lower right", -3, kLowerRight, false, 0x08},
                                           ShadowCase{"lower right -9", -9, kLowerRight, false,
                                                      0x08},
                                           ShadowCase{"light shade", 7, kLowerLeft, true, 0x07}),
                         windman_test::CaseName());

TEST_F(OpenWindowTest, PageAndDirectWriteFlagReachEveryWrite) {
    // Starting mid-frame means the display is drawing, so with flag 0 each write has to wait for
    // blanking.
    windman_test::moveToFramePosition(windman_test::kMidFrameDrawing);
    const std::uint64_t start = pc::now();
    OpenWindow(5, 20, 6, 30, 2, 15, 1, 0, -2, 14, "Page", 1, 0);
    // The frame alone is 4 rows by 13 columns, or 52 cells. At about one scan line of waiting per
    // cell, the call takes more than 50 line times.
    EXPECT_GT(pc::now() - start, 50 * pc::timing::kLineNs);  // a wait for each of the cells
    // Page 1 starts 4096 bytes past page 0 in the same segment (see cellAt), so every cell of page
    // 0 must keep its pattern.
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(cellAt(row, column), patternCell(row, column));
    }
    // (4,19) is the frame's top-left corner. 'P' starts the title at column 21, after the bracket
    // at 20. (8,17) is one row below the frame bottom and two columns left of it, where the -2
    // shadow puts attribute 0x08.
    EXPECT_EQ(cellAt(4, 19, pc::kColourTextSegment, 1), (Cell{0xC9, kWhiteOnBlue}));
    EXPECT_EQ(cellAt(4, 21, pc::kColourTextSegment, 1), (Cell{'P', kYellowOnBlue}));
    EXPECT_EQ(cellAt(8, 17, pc::kColourTextSegment, 1), (Cell{' ', 0x08}));
}

// Whatever lies off the screen is left out; nothing runs on into the next row
// or outside page 0.
struct OffScreenCase {
    const char* name;
    int top, left, bottom, right, style, shadow;
    std::string title;
    // Each entry's text is compared from column `from`. changed lists every cell whose bytes may
    // differ.
    std::vector<std::pair<int, std::string>> rows;  // row, text from column `from`
    int from;
    CellSet changed;
};
void PrintTo(const OffScreenCase& c, std::ostream* out) { *out << c.name; }

class OffScreen : public OpenWindowTest, public ::testing::WithParamInterface<OffScreenCase> {};

TEST_P(OffScreen, IsCutAway) {
    const OffScreenCase c = GetParam();
    // A snapshot of all emulated memory, so a write outside video memory is caught too.
    const auto before = windman_test::memoryImage();
    openAtOnce(c.top, c.left, c.bottom, c.right, c.style, c.shadow, c.title);
    for (const auto& [row, text] : c.rows) {
        EXPECT_EQ(rowText(row, c.from, c.from + int(text.size()) - 1), text)
            << c.name << ", row " << row;
    }
    CellSet changed;
    for (std::uint32_t address :
         windman_test::changedAddresses(before, windman_test::memoryImage())) {
        // Page 0 of colour text memory is 80 by 25 cells of 2 bytes each, 4000 bytes from linear
        // 0xB8000. A changed byte anywhere else fails the case.
        ASSERT_GE(address, 0xB8000u) << c.name;
        ASSERT_LT(address, 0xB8000u + 4000u) << c.name;
        // Each cell is two bytes. For example, address 0xB8000 + 322 is cell 161, which is row
        // 161/80 + 1 = 3 and column 161%80 + 1 = 2.
        const std::uint32_t cell = (address - 0xB8000u) / 2;
        changed.insert({int(cell / 80) + 1, int(cell % 80) + 1});
    }
    EXPECT_EQ(changed, c.changed) << c.name;
}

// In "bottom right" the frame spans rows 23-27 and columns 75-84, of which rows 23-25 and columns
// 75-80 show; the shade shadow adds columns 73-74 on rows 24-25. In "top left" the frame spans
// rows 0-3 and columns 0-6, and its visible part is rows 1-3 and columns 1-6; the -1 shadow's row
// 4 is cut to columns 1-4. In the whole-plane case every cell changes, and rows 1 and 25 read as
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Edges, OffScreen,
    ::testing::Values(OffScreenCase{"bottom right",
                                    24,
                                    76,
                                    26,
                                    83,
                                    2,
                                    7,
                                    "Clip",
                                    {{23, "\xC9[Clip"}, {24, "\xBA     "}, {25, "\xBA     "}},
                                    75,
                                    unite(cellsOf(23, 75, 25, 80), cellsOf(24, 73, 25, 74))},
                      OffScreenCase{
                          "top left",
                          1,
                          1,
                          2,
                          5,
                          1,
                          -1,
                          "",
                          {{1, "     \xB3"}, {2, "     \xB3"}, {3, "\xC4\xC4\xC4\xC4\xC4\xD9"}},
                          1,
                          unite(cellsOf(1, 1, 3, 6), cellsOf(4, 1, 4, 4))},
                      OffScreenCase{"whole sixteen-bit plane",
                                    -32768,
                                    -32768,
                                    32767,
                                    32767,
                                    1,
                                    -3,
                                    "Big",
                                    {{1, std::string(80, ' ')}, {25, std::string(80, ' ')}},
                                    1,
                                    cellsOf(1, 1, 25, 80)}),
    windman_test::CaseName());

// The first call has bottom 9 above top 10, and the second has right 19 left of left 20. Unchanged
// memory and an unmoved clock show that neither call wrote or waited, not even for the shadow.
TEST_F(OpenWindowTest, RectangleWithoutRowsOrColumnsDrawsNothing) {
    const auto before = windman_test::memoryImage();
    const std::uint64_t start = pc::now();
    OpenWindow(10, 20, 9, 30, 1, 15, 1, 15, -1, 14, "None", 0, 0);
    OpenWindow(10, 20, 12, 19, 1, 15, 1, 15, 7, 14, "None", 0, 0);
    EXPECT_EQ(windman_test::memoryImage(), before);
    EXPECT_EQ(pc::now(), start);
}

}  // namespace
