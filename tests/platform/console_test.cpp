/*
 * Tests the emulated PC's text console and its fatal-error report. It covers colour numbers
 * becoming attributes, 1-based cursor placement within 25 rows and 80 columns, print's wrap and
 * scroll rules, and the hardware cursor in CRTC registers 14 and 15. It also covers the report
 * line's layout, the module named by ModuleScope and the key prompt. Most tests build a
 * TestMachine and read screen cells back through charAt, attrAt and rowText.
 */
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/fatal_error.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::ScriptExhausted;
using testing_host::TestMachine;

// Clearing fills every cell, from (1,1) to (25,80), with the current colours' attribute (14 on 1
// gives 0x1E) and returns the cursor to (1,1) wherever it was.
TEST(Console, ClearBlanksInTheCurrentColoursAndHomesTheCursor) {
    TestMachine t;
    pc::consoleColor(14, 1);
    pc::consoleLocate(10, 10);
    pc::consoleClear();
    EXPECT_EQ(t.attrAt(1, 1), 0x1E);
    EXPECT_EQ(t.attrAt(25, 80), 0x1E);
    EXPECT_EQ(pc::consoleRow(), 1);
    EXPECT_EQ(pc::consoleColumn(), 1);
}

// The attribute is back*16 + fore. A foreground of 16–31 adds the blink bit: 23 = 16 + 7 gives
// 0x87, and 15 on 7 gives 0x7F.
TEST(Console, ColourNumbersMakeAttributes) {
    TestMachine t;
    const struct {
        int fore, back;
        std::uint8_t attribute;
    } cases[] = {{7, 0, 0x07}, {15, 7, 0x7F}, {1, 7, 0x71}, {23, 0, 0x87}, {8, 7, 0x78}};
    for (const auto& c : cases) {
        pc::consoleColor(c.fore, c.back);
        pc::consoleLocate(1, 1);
        pc::consolePrint("x", false);
        EXPECT_EQ(t.attrAt(1, 1), c.attribute) << c.fore << " on " << c.back;
    }
}

// One print case. column and length give where the text is printed and how long it is, lineBreak
// is passed to consolePrint, and the last four fields give where the first character should land
// and where the cursor should end.
struct PrintCase {
    const char* name;
    int column;
    int length;
    bool lineBreak;
    int firstRow, firstColumn;  // where the text starts
    int cursorRow, cursorColumn;
};

class ConsolePrint : public ::testing::TestWithParam<PrintCase> {};

// Every case prints on row 5. The cell left of the first character must be blank, showing that
// text which does not fit is moved whole rather than split at the row's end.
TEST_P(ConsolePrint, WrapRule) {
    const PrintCase c = GetParam();
    TestMachine t;
    pc::consoleLocate(5, c.column);
    const std::string text(std::size_t(c.length), 'x');
    pc::consolePrint(text, c.lineBreak);
    EXPECT_EQ(t.charAt(c.firstRow, c.firstColumn), 'x');
    if (c.firstColumn > 1) {
        EXPECT_EQ(t.charAt(c.firstRow, c.firstColumn - 1), ' ');
    }
    EXPECT_EQ(pc::consoleRow(), c.cursorRow);
    EXPECT_EQ(pc::consoleColumn(), c.cursorColumn);
}

// From column 43, 38 characters end exactly at column 80, but 39 start afresh at (6,1). From
// column 1, 100 characters fill row 5 and part of 6, leaving the cursor at (7,1). From column 30,
// only 51 cells remain, so 100 characters start on row 6 and end on 7, with the cursor at (8,1).
// An exactly full row plus a break gives no blank row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsolePrint,
    ::testing::Values(PrintCase{"FitsInTheRow", 43, 38, true, 5, 43, 6, 1},
                      PrintCase{"OneTooLongMovesToTheNextRow", 43, 39, true, 6, 1, 7, 1},
                      PrintCase{"NoBreakLeavesTheCursorAfterTheText", 10, 5, false, 5, 10, 5, 15},
                      PrintCase{"FilledRowEndsAtTheNextRowsStart", 1, 80, false, 5, 1, 6, 1},
                      PrintCase{"FilledRowAndBreakAddNoEmptyRow", 1, 80, true, 5, 1, 6, 1},
                      PrintCase{"LongerThanARowContinues", 1, 100, true, 5, 1, 7, 1},
                      PrintCase{"LongerThanARowFromTheMiddleStartsOnTheNextRow", 30, 100, true, 6,
                                1, 8, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The break on row 25 scrolls everything up one row: "bottom" moves to row 24, row 25 is blank,
// and "top" leaves row 1. The cursor stays on the last row.
TEST(Console, ABreakOnTheLastRowScrollsTheScreen) {
    TestMachine t;
    pc::consoleLocate(1, 1);
    pc::consolePrint("top", true);
    pc::consoleLocate(25, 1);
    pc::consolePrint("bottom", true);
    EXPECT_EQ(t.rowText(24, 1, 6), "bottom");
    EXPECT_EQ(t.rowText(25, 1, 6), "      ");
    EXPECT_EQ(t.rowText(1, 1, 3), "   ");
    EXPECT_EQ(pc::consoleRow(), 25);
}

// 1,000,000 characters are exactly 12,500 rows of 80, so the text ends at column 80. Moving to the
// next row's start scrolls once more, leaving "tail" at row 24, columns 77–80, and a blank row 25
// in 0x1E. The bound is on pc::now's clock.
TEST(Console, AVeryLongStringScrollsThroughQuicklyAndEndsWithItsTail) {
    TestMachine t;
    pc::consoleColor(14, 1);
    pc::consoleLocate(11, 1);
    std::string text(1'000'000, 'x');
    text.replace(text.size() - 4, 4, "tail");
    const std::uint64_t start = pc::now();
    pc::consolePrint(text, true);
    // 12,500 rows pass the bottom: the runtime's block moves, not a crawl
    // of BIOS scrolls at a third of a second per screen.
    EXPECT_LT(pc::now() - start, 3'000'000'000u);
    EXPECT_EQ(t.rowText(24, 77, 80), "tail");
    EXPECT_EQ(t.rowText(25), std::string(80, ' '));
    EXPECT_EQ(t.attrAt(25, 1), 0x1E);
    EXPECT_EQ(pc::consoleRow(), 25);
}

// Text reaching (25,80) without a break leaves the screen unscrolled, so "top" is still on row 1.
TEST(Console, TextEndingInTheBottomRightCellDoesNotScroll) {
    TestMachine t;
    pc::consoleLocate(1, 1);
    pc::consolePrint("top", false);
    pc::consoleLocate(25, 76);
    pc::consolePrint("12345", false);
    EXPECT_EQ(t.rowText(1, 1, 3), "top");
    EXPECT_EQ(t.rowText(25, 76, 80), "12345");
}

// Rows 0 and 26 and columns 0 and 81 lie just outside the screen. Each must throw FatalError
// before ADD_FAILURE is reached.
TEST(Console, LocateOutsideTheScreenIsAnIllegalFunctionCall) {
    TestMachine t;
    for (auto [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
        try {
            pc::consoleLocate(row, column);
            ADD_FAILURE() << row << "," << column;
        } catch (const pc::FatalError& error) {
            EXPECT_EQ(error.message(), "Illegal function call");
        }
    }
}

// Registers 14 and 15 hold the high and low bytes of the zero-based cursor cell. After "ab" at
// (3,4), the cursor is at (3,6), which is 2*80 + 5 = 165.
TEST(Console, PrintMovesTheHardwareCursor) {
    TestMachine t;
    pc::consoleLocate(3, 4);
    pc::consolePrint("ab", false);
    const int location = (t.machine().crtc.registers[14] << 8) | t.machine().crtc.registers[15];
    EXPECT_EQ(location, 2 * 80 + 5);
}

// The line reads message, " in module ", the module name padded to eight characters ("TPAL" plus
// four spaces), " at address ", and then nine characters: four hex digits, a colon and four hex
// digits.
TEST(FatalReport, LineNamesMessageModulePaddedToEightAndAnAddress) {
    const pc::FatalError error("File not found", "TPAL");
    const std::string line = pc::fatalReportLine(error);
    ASSERT_EQ(line.rfind("File not found in module TPAL     at address ", 0), 0u) << line;
    const std::string address = line.substr(line.size() - 9);
    EXPECT_EQ(address[4], ':');
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_TRUE(std::isxdigit(address[std::size_t(i)])) << address;
}

// The module is "TARV" outside any scope. ModuleScope names "WINDMAN" while it lives, and the name
// returns to "TARV" when the throw unwinds the scope.
TEST(FatalReport, ModuleScopeNamesWhereTheErrorHappened) {
    EXPECT_STREQ(pc::currentModule(), "TARV");
    try {
        pc::ModuleScope scope("WINDMAN");
        pc::raiseFatal("Illegal function call");
    } catch (const pc::FatalError& error) {
        EXPECT_EQ(error.module(), "WINDMAN");
    }
    EXPECT_STREQ(pc::currentModule(), "TARV");
}

// The Enter already in the queue must be emptied away, so only the scripted 'q' answers the
// prompt. The report goes on the row below the cursor's row 3, the prompt on the row after it, and
// both the script and the queue end up empty.
TEST(FatalReport, WritesTheReportEmptiesTheQueueAndWaitsForOneKey) {
    TestMachine t;
    pc::consoleLocate(3, 10);
    pc::pushKey(pc::keys::kEnter);  // typed ahead: must not answer the prompt
    t.host().scriptKeys({pc::keys::forCharacter('q')});
    const std::uint64_t start = pc::now();
    pc::showFatalErrorReport(pc::FatalError("Input past end of file", "TARV"));
    EXPECT_GT(pc::now() - start, 100'000'000u);  // the short pause before the prompt
    EXPECT_EQ(t.rowText(4, 1, 22), "Input past end of file");
    EXPECT_EQ(t.rowText(4, 23, 53), " in module TARV     at address ");
    EXPECT_EQ(t.rowText(5, 1, 31), "Hit any key to return to system");
    EXPECT_EQ(t.host().keysLeft(), 0u);
    EXPECT_TRUE(t.machine().keyboard.queue.empty());
}

}  // namespace
