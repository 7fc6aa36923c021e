// Wrapping, scrolling and erase-line: the last cell of a row moves the
// cursor on at once, the bottom-right cell scrolls the window at once, and
// erase-line always runs to the window's right edge.
#include <string>

#include "ansi/ansi_engine.h"
#include "tests/ansi/engine_fixture.h"

namespace ansi_testing {
namespace {

// The window is 10 columns (11 to 20) by 3 rows (6 to 8), so 30 characters fill it and its
// bottom-right cell forces a scroll.
constexpr Window kInner{11, 6, 20, 8};
// Exactly one full 80-column row, so writing it ends in the last column and wraps.
const std::string kFullRow(80, 'a');

// In EraseLineToRightEdge, "[2K" at column 70 clears columns 70 to 80 (11 cells) and leaves 69
// alone. In EraseLineFromStartIsSameAsToEnd, "[1K" at column 78 clears only 78 to 80, so column 77
// keeps its 'a'. The parameter chooses nothing in either case.
const EngineCase kWrapCases[] = {
    {"LastColumnWrapsAtOnce", kFullScreen, {kFullRow}, {2, 1}, {{1, 1, kFullRow, 0x07}}},
    // The wrap has already moved down a row, so CR LF leaves a blank row.
    {"FullRowThenNewLineLeavesBlankRow",
     kFullScreen,
     {kFullRow, "\r\nb"},
     {3, 2},
     {{2, 1, std::string(80, ' '), 0x07}, {3, 1, "b", 0x07}}},
    {"WrapReturnsToWindowLeft",
     kInner,
     {"0123456789X"},
     {7, 12},
     {{6, 11, "0123456789", 0x07}, {7, 11, "X", 0x07}}},
    {"BottomRightCellScrollsAtOnce",
     kFullScreen,
     {ESC "[25;80HZ"},
     {25, 1},
     {{24, 80, "Z", 0x07}, {25, 1, std::string(80, ' '), 0x07}}},
    {"ScrolledLineTakesCurrentAttribute",
     kFullScreen,
     {ESC "[44m" ESC "[25;80HZ"},
     {25, 1},
     {{24, 80, "Z", 0x17}, {25, 1, std::string(80, ' '), 0x17}},
     0x17},
    {"InnerWindowScrollsAtItsCorner",
     kInner,
     {"0123456789abcdefghijABCDEFGHIJ"},
     {8, 11},
     {{6, 11, "abcdefghij", 0x07},
      {7, 11, "ABCDEFGHIJ", 0x07},
      {8, 11, std::string(10, ' '), 0x07}}},
    {"EraseLineToRightEdge",
     kFullScreen,
     {kFullRow, ESC "[1;70H" ESC "[2K"},
     {1, 70},
     {{1, 60, std::string(10, 'a') + std::string(11, ' '), 0x07}}},
    {"EraseLineUsesCurrentAttribute",
     kFullScreen,
     {kFullRow, ESC "[1;79H" ESC "[41m" ESC "[K"},
     {1, 79},
     {{1, 79, "  ", 0x47}},
     0x47},
    {"EraseLineFromStartIsSameAsToEnd",
     kFullScreen,
     {kFullRow, ESC "[1;78H" ESC "[1K"},
     {1, 78},
     {{1, 77, "a   ", 0x07}}},
    {"EraseLineInLastColumn",
     kFullScreen,
     {kFullRow, ESC "[1;80H" ESC "[K"},
     {1, 80},
     {{1, 79, "a ", 0x07}}},
};

class WrapScrollTest : public EngineCaseTest {};

// Each case from kWrapCases runs once, named by CaseName.
TEST_P(WrapScrollTest, WrapsAndScrolls) { runCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ansi, WrapScrollTest, ::testing::ValuesIn(kWrapCases), CaseName);

// "[3;10H" in the window 11,6 to 20,8 is row 8, column 20, the bottom-right cell. Writing Z there
// scrolls at once: Z ends on row 7, column 20, and row 8 is blanked across columns 11 to 20. Rows
// 5 and 9, columns 10 and 21, and the attribute at 8,21 keep their '#' and 0x1E.
TEST_F(EngineTest, WindowScrollLeavesOutsideAlone) {
    for (int row = 1; row <= 25; ++row) fillRow(row, '#', 0x1E);
    AnsiSetWindow(-1, 11, 6, 20, 8);
    AnsiPrint(ESC "[3;10HZ");
    EXPECT_EQ(textAt(7, 20, 1), "Z");
    EXPECT_EQ(textAt(8, 11, 10), std::string(10, ' '));
    EXPECT_EQ(textAt(5, 1, 80), std::string(80, '#'));
    EXPECT_EQ(textAt(9, 1, 80), std::string(80, '#'));
    EXPECT_EQ(textAt(6, 10, 1) + textAt(6, 21, 1), "##");
    EXPECT_EQ(attrAt(8, 21), 0x1E);
}

// "[1;5H" is absolute row 6, column 15. Erasing clears columns 15 to 40 (26 cells). Columns 11 to
// 14 and column 41 outside the window keep '#', and column 41 keeps 0x1E.
TEST_F(EngineTest, EraseLineStopsAtWindowRightEdge) {
    fillRow(6, '#', 0x1E);
    AnsiSetWindow(-1, 11, 6, 40, 20);
    AnsiPrint(ESC "[1;5H" ESC "[K");
    EXPECT_EQ(textAt(6, 11, 4), "####");
    EXPECT_EQ(textAt(6, 15, 26), std::string(26, ' '));
    EXPECT_EQ(textAt(6, 41, 1), "#");
    EXPECT_EQ(attrAt(6, 41), 0x1E);
}

}  // namespace
}  // namespace ansi_testing
