/*
 * Checks FastPrint, which writes a string straight into text video memory as character-attribute
 * cells. The fixture fills the screen with a known pattern first, so each cell that should not
 * change must still equal patternCell. The tests fix that control codes are stored as characters,
 * that text runs on from a row's end into the next row, that row length and page size come from
 * the BIOS data area, that monochrome always uses page 0 of its own memory, and that cells off the
 * page are dropped while the rest are written.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/windman/windman_test_support.h"
#include "windman/video_text.h"

namespace {

using windman_test::Cell;
using windman_test::cellAt;
using windman_test::patternCell;

class FastPrintTest : public ::testing::Test {
protected:
    testing_host::TestMachine machine_;
    // SetUp runs after machine_ is built, so the pattern lands in the test machine's memory.
    void SetUp() override { windman_test::fillPattern(); }
};

TEST_F(FastPrintTest, WritesEachCharacterWithTheAttribute) {
    // 0xB0 lies above ASCII and must be stored as the same byte.
    FastPrint("Hi\xB0", 3, 10, 0x1E, 0, -1);
    EXPECT_EQ(cellAt(3, 10), (Cell{'H', 0x1E}));
    EXPECT_EQ(cellAt(3, 11), (Cell{'i', 0x1E}));
    EXPECT_EQ(cellAt(3, 12), (Cell{0xB0, 0x1E}));
    EXPECT_EQ(cellAt(3, 9), patternCell(3, 9));
    EXPECT_EQ(cellAt(3, 13), patternCell(3, 13));
}

TEST_F(FastPrintTest, ControlCharactersAreStoredNotInterpreted) {
    // The explicit length keeps the embedded NUL and everything after it.
    FastPrint(std::string("\r\n\a\0\x1B", 5), 1, 1, 0x07, 0, -1);
    const std::string expected("\r\n\a\0\x1B", 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cellAt(1, 1 + i).character, std::uint8_t(expected[std::size_t(i)]));
}

TEST_F(FastPrintTest, TextPastTheRowEndContinuesOnTheNextRow) {
    // Row 1, column 75 leaves six cells to column 80; the other four continue at row 2, columns 1
    // to 4.
    FastPrint("0123456789", 1, 75, 0x4F, 0, -1);
    EXPECT_EQ(machine_.rowText(1, 75, 80), "012345");
    EXPECT_EQ(machine_.rowText(2, 1, 4), "6789");
    EXPECT_EQ(cellAt(2, 4).attribute, 0x4F);
    EXPECT_EQ(cellAt(2, 5), patternCell(2, 5));
    EXPECT_EQ(cellAt(1, 74), patternCell(1, 74));
}

TEST_F(FastPrintTest, EmptyTextWritesNothingAndDoesNotWait) {
    const auto before = windman_test::memoryImage();
    const std::uint64_t start = pc::now();
    // With a last argument of 0, an empty string leaves both memory and the simulated clock
    // unchanged.
    FastPrint("", 5, 5, 0x70, 0, 0);
    EXPECT_EQ(windman_test::memoryImage(), before);
    EXPECT_EQ(pc::now(), start);
}

TEST_F(FastPrintTest, RowLengthAndPageSizeComeFromTheBiosDataArea) {
    // With 40 columns and an 800h page, row 2, column 3 of page 1 is cell 40 + 2 past 800h, two
    // bytes per cell.
    pc::poke16(pc::bda::kSegment, pc::bda::kColumns, 40);
    pc::poke16(pc::bda::kSegment, pc::bda::kPageSize, 0x0800);
    FastPrint("X", 2, 3, 0x07, 1, -1);
    // Page 1 at 800h, row 2 at 40 cells.
    EXPECT_EQ(pc::peek8(pc::kColourTextSegment, 0x0800 + (40 + 2) * 2), 'X');
}

TEST_F(FastPrintTest, PageOneOfColourTextStartsAt4096) {
    // In mode 3 with the machine's default data area, page 1 starts 4096 bytes in.
    FastPrint("P", 1, 1, 0x2A, 1, -1);
    EXPECT_EQ(cellAt(1, 1, pc::kColourTextSegment, 1), (Cell{'P', 0x2A}));
    EXPECT_EQ(cellAt(1, 1), patternCell(1, 1));
}

TEST(FastPrintMonochrome, WritesPageZeroOfMonochromeMemoryWhateverThePage) {
    testing_host::TestMachine machine(7);
    // Page 3 is ignored in mode 7; colour page 3 still holds a space, so nothing went there.
    FastPrint("M", 4, 6, 0x70, 3, -1);
    EXPECT_EQ(cellAt(4, 6, pc::kMonoTextSegment), (Cell{'M', 0x70}));
    EXPECT_EQ(cellAt(4, 6, pc::kColourTextSegment, 3).character, ' ');
}

// Text that leaves the page: the cells on it are written, nothing else in
// memory changes.
struct ClipCase {
    const char* name;
    std::int16_t row;
    std::int16_t column;
    std::int16_t page;
    int firstWrittenRow;  // 0 when nothing is written
    int firstWrittenColumn;
    int written;                 // cells written, in reading order
    std::size_t firstCharacter;  // index in the text of the first written cell
};
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class FastPrintClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(FastPrintClipping, WritesOnlyCellsOfThePage) {
    // A fresh machine without the pattern, so any changed address comes from the call.
    testing_host::TestMachine machine;
    const ClipCase c = GetParam();
    const std::string text = "abcdefghij";
    const auto before = windman_test::memoryImage();
    FastPrint(text, c.row, c.column, 0x5E, c.page, -1);
    const auto changed = windman_test::changedAddresses(before, windman_test::memoryImage());
    // Each written cell changes two bytes, its character and its attribute.
    ASSERT_EQ(changed.size(), std::size_t(c.written * 2)) << c.name;
    if (c.written == 0) return;
    // The expected first address assumes 80-cell rows and 4096-byte pages starting at 0xB8000.
    const std::uint32_t first =
        0xB8000 + std::uint32_t(c.page * 4096 +
                                ((c.firstWrittenRow - 1) * 80 + c.firstWrittenColumn - 1) * 2);
    EXPECT_EQ(changed.front(), first) << c.name;
    for (int i = 0; i < c.written; ++i) {
        EXPECT_EQ(machine.machine().memory.bytes[first + std::uint32_t(i * 2)],
                  text[c.firstCharacter + std::size_t(i)])
            << c.name;
    }
}

// Row 25, column 75 reaches the 2000th cell after six characters. Column -2 on row 1 puts three
// characters before the page, so seven are written starting at the text's fourth. Page 7 is the
// last page of video memory and page 8 lies past it; neither a negative page nor the extreme
// values may write anything.
INSTANTIATE_TEST_SUITE_P(
    Limits, FastPrintClipping,
    ::testing::Values(ClipCase{"runs past the last cell", 25, 75, 0, 25, 75, 6, 0},
                      ClipCase{"starts after the last cell", 26, 1, 0, 0, 0, 0, 0},
                      ClipCase{"starts before the first cell", 1, -2, 0, 1, 1, 7, 3},
                      ClipCase{"starts rows above the page", -3, 1, 0, 0, 0, 0, 0},
                      ClipCase{"last page of video memory", 25, 71, 7, 25, 71, 10, 0},
                      ClipCase{"page beyond video memory", 1, 1, 8, 0, 0, 0, 0},
                      ClipCase{"negative page", 1, 1, -1, 0, 0, 0, 0},
                      ClipCase{"extreme position", -32768, -32768, 32767, 0, 0, 0, 0}),
    windman_test::CaseName());

}  // namespace
