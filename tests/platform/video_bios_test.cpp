/*
 * Checks the emulated memory's segment:offset addressing and the video BIOS services: setting a
 * mode and the BIOS data area it fills, setting and reading the cursor, reading a cell, and
 * scrolling a rectangle up or down. Each test builds its own TestMachine, whose argument picks the
 * starting video mode. Cells of the colour text buffer are written through pc::poke16, with the
 * character in the low byte and the attribute in the high byte. The machine's rowText, charAt and
 * attrAt take one-based rows and columns, while the BIOS calls take zero-based ones, so row 0 of a
 * call is row 1 of a check.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/video_bios.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

TEST(Memory, SegmentOffsetWrapsAtOneMebibyte) {
    auto memory = std::make_unique<pc::Memory>();
    memory->write8(0xFFFF, 0x0010, 0xAB);  // FFFF:0010 is linear 100000h, which wraps to 0
    EXPECT_EQ(memory->bytes[0], 0xAB);
    memory->write16(0x1000, 0xFFFF, 0x1234);  // the high byte wraps within the segment
    // The low byte 0x34 lands at offset FFFFh and the high byte 0x12 at offset 0 of the same
    // segment, not at the next linear address.
    EXPECT_EQ(memory->read8(0x1000, 0xFFFF), 0x34);
    EXPECT_EQ(memory->read8(0x1000, 0x0000), 0x12);
}

// One mode and the values it must leave in the BIOS data area.
struct ModeCase {
    std::uint8_t mode;
    std::uint8_t columns;
    // Bytes per page: 80 columns by 25 rows need 4000 bytes and get 4096, while 40 columns need
    // 2000 and get 2048.
    std::uint16_t pageSize;
    // The CRT controller's index port: 0x3B4 for monochrome mode 7 and 0x3D4 for the other modes
    // listed.
    std::uint16_t crtPort;
};

class VideoModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(VideoModes, ModeSetFillsTheBiosDataAreaAsAVgaBiosDoes) {
    const ModeCase c = GetParam();
    TestMachine t(c.mode);
    EXPECT_EQ(pc::peek8(pc::bda::kSegment, pc::bda::kVideoMode), c.mode);
    EXPECT_EQ(pc::peek16(pc::bda::kSegment, pc::bda::kColumns), c.columns);
    EXPECT_EQ(pc::peek16(pc::bda::kSegment, pc::bda::kPageSize), c.pageSize);
    EXPECT_EQ(pc::peek16(pc::bda::kSegment, pc::bda::kPageStart), 0);
    EXPECT_EQ(pc::peek16(pc::bda::kSegment, pc::bda::kCrtPort), c.crtPort);
    // Each listed mode reports 25 rows, stored as 24.
    EXPECT_EQ(pc::peek8(pc::bda::kSegment, pc::bda::kRowsMinusOne), 24);
    // biosGetVideoState must read back the same mode and width, with page 0 active.
    const pc::VideoState state = pc::biosGetVideoState();
    EXPECT_EQ(state.mode, c.mode);
    EXPECT_EQ(state.columns, c.columns);
    EXPECT_EQ(state.page, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, VideoModes,
                         ::testing::Values(ModeCase{3, 80, 4096, 0x3D4},
                                           ModeCase{7, 80, 4096, 0x3B4},
                                           ModeCase{1, 40, 2048, 0x3D4},
                                           ModeCase{0x13, 40, 0x4000, 0x3D4}));

TEST(VideoBios, TextModeSetBlanksTheScreenInLightGrey) {
    TestMachine t;
    // A cell written before the mode set must be blanked by it.
    pc::poke16(pc::kColourTextSegment, 0, 0x1F41);
    pc::setVideoMode(3);
    // 0x0720 is a space in attribute 07h; offset 3998 is the last of the 2000 cells.
    EXPECT_EQ(pc::peek16(pc::kColourTextSegment, 0), 0x0720);
    EXPECT_EQ(pc::peek16(pc::kColourTextSegment, 3998), 0x0720);
}

TEST(VideoBios, CursorOfTheActivePageDrivesTheHardwareCursor) {
    TestMachine t;
    pc::biosSetCursor(0, 24, 79);
    // dx packs the row into the high byte and the column into the low byte: 24 is 18h and 79 is
    // 4Fh.
    EXPECT_EQ(pc::biosGetCursor(0).dx(), 0x184F);
    // CRTC registers 14 and 15 hold the high and low bytes of the hardware cursor's cell index,
    // here 24*80+79 = 1999.
    const int location = (t.machine().crtc.registers[14] << 8) | t.machine().crtc.registers[15];
    EXPECT_EQ(location, 24 * 80 + 79);
    pc::biosSetCursor(1, 3, 4);  // another page: the hardware cursor stays
    EXPECT_EQ((t.machine().crtc.registers[14] << 8) | t.machine().crtc.registers[15], location);
    EXPECT_EQ(pc::biosGetCursor(1).dx(), 0x0304);
}

TEST(VideoBios, ReadCellGivesTheCellUnderThePagesCursor) {
    TestMachine t;
    // Offset (2*80+5)*2 = 330 is row 2, column 5; the word puts 'X' (58h) there in attribute 4Eh.
    pc::poke16(pc::kColourTextSegment, (2 * 80 + 5) * 2, 0x4E58);
    pc::biosSetCursor(0, 2, 5);
    EXPECT_EQ(pc::biosReadCell(0).character, 'X');
    EXPECT_EQ(pc::biosReadCell(0).attribute, 0x4E);
}

// Fills rows 0-4, columns 0-3 with 'a'+row in attribute 0x10+row.
void fillPattern() {
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            pc::poke16(pc::kColourTextSegment, std::uint16_t((r * 80 + c) * 2),
                       std::uint16_t((0x10 + r) << 8 | ('a' + r)));
        }
    }
}

TEST(VideoBios, ScrollMovesOnlyTheRectangleAndBlanksOpenedLines) {
    TestMachine t;
    fillPattern();
    // The arguments are line count, fill attribute, then top row, left column, bottom row and
    // right column, all zero-based; here columns 1-2 of rows 0-4 move up two lines.
    pc::biosScrollUp(2, 0x4F, 0, 1, 4, 2);
    // Columns 1 and 4 of each row keep their own letter, while the middle two take the letter from
    // two rows below.
    EXPECT_EQ(t.rowText(1, 1, 4), "acca");
    EXPECT_EQ(t.rowText(2, 1, 4), "bddb");
    EXPECT_EQ(t.rowText(3, 1, 4), "ceec");
    // The rectangle's two bottom rows are opened and blanked in the fill attribute.
    EXPECT_EQ(t.rowText(4, 1, 4), "d  d");
    EXPECT_EQ(t.rowText(5, 1, 4), "e  e");
    EXPECT_EQ(t.attrAt(5, 2), 0x4F);
    fillPattern();
    // Scrolling columns 0-3 down one line blanks row 0 in 2Ah and pushes row 4's letter off the
    // rectangle.
    pc::biosScrollDown(1, 0x2A, 0, 0, 4, 3);
    EXPECT_EQ(t.rowText(1, 1, 4), "    ");
    EXPECT_EQ(t.attrAt(1, 1), 0x2A);
    EXPECT_EQ(t.rowText(2, 1, 4), "aaaa");
    EXPECT_EQ(t.rowText(5, 1, 4), "dddd");
}

// Rows the width of the screen lie in one piece and move as one block; the
// rows around them stay as they were.
TEST(VideoBios, WholeWidthScrollMovesRowsAndBlanksTheOpenedOnes) {
    auto fillWideRows = [] {
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 80; ++c) {
                pc::poke16(pc::kColourTextSegment, std::uint16_t((r * 80 + c) * 2),
                           std::uint16_t((0x10 + r) << 8 | ('a' + r)));
            }
        }
    };
    TestMachine t;
    fillWideRows();
    // Rows 1-5 move up two across all 80 columns, so rows 1-3 take d, e and f, rows 4-5 are
    // blanked, and rows 0 and 6 stay as they were.
    pc::biosScrollUp(2, 0x4F, 1, 0, 5, 79);
    const std::string rowsAfterUp[] = {"a", "d", "e", "f", " ", " ", "g"};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(t.rowText(r + 1, 1, 80), std::string(80, rowsAfterUp[r][0])) << r;
    }
    // Row 2 now holds row 3's cells, attribute 0x13 included.
    EXPECT_EQ(t.attrAt(2, 80), 0x13);
    EXPECT_EQ(t.attrAt(5, 1), 0x4F);
    EXPECT_EQ(t.attrAt(6, 80), 0x4F);
    EXPECT_EQ(t.attrAt(7, 1), 0x16);
    fillWideRows();
    // One line down over the same rows blanks row 1, moves b to e down one row, and loses f.
    pc::biosScrollDown(1, 0x2A, 1, 0, 5, 79);
    const std::string rowsAfterDown[] = {"a", " ", "b", "c", "d", "e", "g"};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(t.rowText(r + 1, 1, 80), std::string(80, rowsAfterDown[r][0])) << r;
    }
    EXPECT_EQ(t.attrAt(2, 80), 0x2A);
    EXPECT_EQ(t.attrAt(3, 1), 0x11);
}

TEST(VideoBios, ScrollOfZeroLinesOrTooManyBlanksTheWholeRectangle) {
    // 0 lines, 5 lines (the rectangle's full height) and 9 lines (more than that) must all blank
    // the whole rectangle.
    for (int lines : {0, 5, 9}) {
        TestMachine t;
        fillPattern();
        pc::biosScrollUp(std::uint8_t(lines), 0x30, 0, 0, 4, 3);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(t.rowText(r, 1, 4), "    ") << lines;
        EXPECT_EQ(t.attrAt(5, 4), 0x30);
        // Column 5 lies outside both the pattern and the rectangle, so it still holds the mode
        // set's blank in 07h.
        EXPECT_EQ(t.charAt(1, 5), ' ');
        EXPECT_EQ(t.attrAt(1, 5), 0x07);
    }
}

TEST(VideoBios, ScrollRectangleOffTheScreenIsClipped) {
    TestMachine t;
    pc::poke16(pc::kColourTextSegment, 3998, 0x0741);
    // Rows 20-200 and columns 70-250 are cut to the screen, so the bottom-right cell is blanked
    // and nothing past it is touched.
    pc::biosScrollUp(0, 0x70, 20, 70, 200, 250);
    EXPECT_EQ(t.charAt(25, 80), ' ');
    EXPECT_EQ(t.attrAt(25, 80), 0x70);
    // Byte 4001 is the attribute of the first cell past the 2000-cell page, and it must keep its
    // 07h.
    EXPECT_EQ(pc::peek8(pc::kColourTextSegment, 4001), 0x07);  // page 0 ends at 4000
}

TEST(VideoBios, ScrollCostsTimeInProportionToTheCellsMoved) {
    TestMachine t;
    const std::uint64_t before = pc::now();
    pc::biosScrollDown(1, 0x07, 0, 0, 24, 79);
    const std::uint64_t whole = pc::now() - before;
    const std::uint64_t start = pc::now();
    pc::biosScrollDown(1, 0x07, 0, 0, 24, 19);
    const std::uint64_t strip = pc::now() - start;
    // The whole screen moves 80 columns against the strip's 20, four times as many cells, so it
    // must take more than three times as long.
    EXPECT_GT(whole, 3 * strip);
    // 25 scrolls of the whole screen take about a third of a second.
    EXPECT_GT(whole * 25, 250'000'000u);
    EXPECT_LT(whole * 25, 450'000'000u);
}

}  // namespace
