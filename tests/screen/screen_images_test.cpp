/*
 * Tests for drawing stored pictures into text-mode video memory: plain cell images, character-only
 * images, a packed stream of colour codes, runs and line breaks, and the far pointer to the text
 * segment. Each test builds a fresh TestMachine, calls ShowImage, ShowImageChars or
 * ShowPackedImage with a pointer just past a six-byte header and a byte offset into the screen,
 * then reads cells back through the machine's helpers. The header of width, height and length sits
 * directly before the data pointer, as the stored-image test reads it at negative indexes. Timing
 * checks compare pc::now() before and after a call against the scan-line period.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/timing.h"
#include "screen/screen_images.h"
#include "screen/stored_images.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

// A picture with its 6-byte header in front of the data.
std::vector<std::uint8_t> picture(std::uint16_t width, std::uint16_t height, std::uint16_t length,
                                  const std::vector<std::uint8_t>& data) {
    // Header words are stored low byte first, so a width of 80 becomes the bytes 80 and 0 at
    // offsets 0 and 1.
    std::vector<std::uint8_t> bytes(6 + data.size());
    const std::uint16_t header[] = {width, height, length};
    for (std::size_t i = 0; i < 3; ++i) {
        bytes[i * 2] = std::uint8_t(header[i] & 0xFF);
        bytes[i * 2 + 1] = std::uint8_t(header[i] >> 8);
    }
    std::copy(data.begin(), data.end(), bytes.begin() + 6);
    return bytes;
}

TEST(ShowImage, CopiesRowsOf80ColumnsFromTheOffset) {
    TestMachine t;
    const auto image = picture(2, 2, 8, {'A', 0x1E, 'B', 0x2F, 'C', 0x30, 'D', 0x41});
    // The offset counts bytes: row 2 starts at 80 cells times 2 bytes, 160, and 2 more bytes move
    // one cell to column 2.
    ShowImage(image.data() + 6, 162);  // row 2, column 2
    EXPECT_EQ(t.rowText(2, 2, 3), "AB");
    EXPECT_EQ(t.rowText(3, 2, 3), "CD");
    EXPECT_EQ(t.attrAt(3, 3), 0x41);
    // Column 4 stays blank, so the 2-wide picture steps a whole 80-column row between its rows
    // instead of running on.
    EXPECT_EQ(t.charAt(2, 4), ' ');
}

TEST(ShowImage, WritesEachCellAfterTheStartOfABlankingInterval) {
    TestMachine t;
    const std::uint64_t start = pc::now();
    ShowImage(TitleImage(), 0);
    const double lines = double(pc::now() - start) / double(pc::timing::kLineNs);
    // One cell per scan line on a colour adapter: 2000 cells, about 2000 lines.
    EXPECT_GT(lines, 1900);
    EXPECT_LT(lines, 2300);
}

TEST(ShowImage, StoredPicturesAre80By25With4000Bytes) {
    for (const std::uint8_t* image :
         {TitleImage(), MenuBackgroundImage(), InterviewFrameImage(), ReaderFrameImage()}) {
        // Each header word is rebuilt low byte first, counting back from the data pointer.
        EXPECT_EQ(image[-6] | image[-5] << 8, 80);
        EXPECT_EQ(image[-4] | image[-3] << 8, 25);
        // 4000 is 80 times 25 cells at two bytes each.
        EXPECT_EQ(image[-2] | image[-1] << 8, 4000);
    }
}

TEST(ShowImage, ZeroLengthDrawsNothing) {
    TestMachine t;
    const auto image = picture(1, 1, 0, {'Z', 0x4F});
    // With a length of 0 the 'Z' cell must not be drawn, even though width and height are both 1.
    ShowImage(image.data() + 6, 0);
    EXPECT_EQ(t.charAt(1, 1), ' ');
}

TEST(ShowImage, NeverReadsPastTheStatedLength) {
    TestMachine t;
    // The header claims 80 by 25 but a length of 4, so only two cells may be drawn and the third
    // cell of row 1 stays blank.
    const auto image = picture(80, 25, 4, {'A', 0x1E, 'B', 0x1E});
    ShowImage(image.data() + 6, 0);
    EXPECT_EQ(t.rowText(1, 1, 3), "AB ");
}

TEST(ShowImage, MonochromeModeDrawsIntoMonochromeMemoryWithoutWaiting) {
    // Mode 7 is monochrome text: the picture must land in the mono segment while colour memory
    // keeps its initial blank in attribute 07h.
    TestMachine t(7);
    const auto image = picture(1, 1, 2, {'M', 0x70});
    const std::uint64_t start = pc::now();
    ShowImage(image.data() + 6, 0);
    // 0x704D is attribute 70h over 'M', read as one little-endian word.
    EXPECT_EQ(pc::peek16(pc::kMonoTextSegment, 0), 0x704D);
    EXPECT_EQ(pc::peek16(pc::kColourTextSegment, 0), 0x0720);
    // Less than one scan line passes, so no retrace wait is made in this mode.
    EXPECT_LT(pc::now() - start, pc::timing::kLineNs);
}

TEST(ShowImage, FortyColumnAndGraphicsModesWriteTheMessageInstead) {
    for (std::uint8_t mode : {std::uint8_t(1), std::uint8_t(0x13)}) {
        TestMachine t(mode);
        const auto image = picture(1, 1, 2, {'Q', 0x4F});
        ShowImage(image.data() + 6, 0);
        if (mode == 1) {
            EXPECT_EQ(t.rowText(1, 1, 22),
                      "Unsupported Video Mode");  // 40 columns: row 1 holds 22 chars
            EXPECT_EQ(t.charAt(1, 23), ' ');
        }
        // Starting from a nonzero value shows that GetVideoPointer writes zero here instead of
        // leaving the pointer as it was.
        std::uint32_t pointer = 0xDEADBEEF;
        GetVideoPointer(pointer);
        EXPECT_EQ(pointer, 0u);
    }
}

TEST(ShowImageChars, WritesCharactersAndKeepsAttributes) {
    TestMachine t;
    pc::poke8(pc::kColourTextSegment, 1, 0x5A);
    const auto image = picture(3, 1, 3, {'x', 'y', 'z'});
    ShowImageChars(image.data() + 6, 0);
    EXPECT_EQ(t.rowText(1, 1, 3), "xyz");
    // The 5Ah poked at byte 1 survives the write of 'x', and the second cell keeps the default
    // 07h.
    EXPECT_EQ(t.attrAt(1, 1), 0x5A);
    EXPECT_EQ(t.attrAt(1, 2), 0x07);
}

TEST(ShowPackedImage, DecodesColoursRunsLinesAndBlink) {
    TestMachine t;
    const std::vector<std::uint8_t> stream = {
        15, 17, 'A',   // white on blue
        25, 0,         // one blank
        26, 3,  219,   // four full blocks
        24, 27, 'B',   // next line at the first cell's column, blink on
        28, 4,  'C'};  // 28 is ignored; red foreground keeps background and blink
    const auto packed = picture(80, 25, std::uint16_t(stream.size()), stream);
    // Offset 4 is two cells into row 1, so drawing starts at column 3.
    ShowPackedImage(packed.data() + 6, 4);  // row 1, column 3
    EXPECT_EQ(t.rowText(1, 3, 8), std::string("A \xDB\xDB\xDB\xDB"));
    // The expected values show code 15 setting foreground 15 and code 17 setting background 1,
    // giving 1Fh.
    EXPECT_EQ(t.attrAt(1, 3), 0x1F);
    // Column 8 is the last of the four blocks, so a run count of 3 yields four cells.
    EXPECT_EQ(t.attrAt(1, 8), 0x1F);
    EXPECT_EQ(t.charAt(1, 9), ' ');
    EXPECT_EQ(t.rowText(2, 3, 4), "BC");
    // 9Fh is 1Fh with the blink bit 80h set by code 27.
    EXPECT_EQ(t.attrAt(2, 3), 0x9F);
    // 94h keeps the background and blink of 9Fh and takes foreground 4.
    EXPECT_EQ(t.attrAt(2, 4), 0x94);
}

TEST(ShowPackedImage, StartsBlackOnBlackAndStopsAtACutOffRun) {
    TestMachine t;
    const std::vector<std::uint8_t> stream = {'a', 26, 5};  // the run's character lies past the end
    const auto packed = picture(80, 25, std::uint16_t(stream.size()), stream);
    ShowPackedImage(packed.data() + 6, 0);
    EXPECT_EQ(t.charAt(1, 1), 'a');
    // Before any colour code the attribute is 00h, black on black.
    EXPECT_EQ(t.attrAt(1, 1), 0x00);
    EXPECT_EQ(t.charAt(1, 2), ' ');
    // The run cut off by the end of the stream draws nothing, so cell 2 keeps the default blank in
    // 07h.
    EXPECT_EQ(t.attrAt(1, 2), 0x07);
}

TEST(GetVideoPointer, GivesTheTextSegmentAndOffsetZero) {
    TestMachine colour;
    std::uint32_t pointer = 1;
    GetVideoPointer(pointer);
    // B8000000h holds segment B800h in the high word and offset 0 in the low word.
    EXPECT_EQ(pointer, 0xB8000000u);
}

}  // namespace
