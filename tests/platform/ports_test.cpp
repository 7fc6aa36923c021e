/*
 * Drives the emulated video ports through pc::inPort and pc::outPort and checks what the machine
 * records: the CRT status bits over one frame, the CRT controller's index and data pair, and how
 * the DAC sequences its writes and reads. captureScreen then shows that text colours pass through
 * the palette and the DAC state, and which text buffer mode 7 displays. The last test checks that
 * spending emulated time paces the host's retraces.
 */
#include <gtest/gtest.h>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/screen_frame.h"
#include "platform/timing.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

TEST(CrtStatus, OneFrameHasAVerticalRetraceAndABlankingStartPerLine) {
    TestMachine t;
    int blankingStarts = 0;
    int retraceStarts = 0;
    // The starting level is read before the loop, so a frame that begins inside blanking does not
    // count as a new blanking start.
    bool wasBlank = (pc::inPort(0x3DA) & pc::kStatusBlanking) != 0;
    bool wasRetrace = false;
    const std::uint64_t end = pc::now() + pc::timing::kFrameNs;
    // The loop ends only because emulated time advances as the port is read; nothing else here
    // moves the clock.
    while (pc::now() < end) {
        const std::uint8_t status = pc::inPort(0x3DA);
        const bool blank = (status & pc::kStatusBlanking) != 0;
        const bool retrace = (status & pc::kStatusVerticalRetrace) != 0;
        // Only rising edges are counted, so a blank or a retrace that lasts over many reads counts
        // once.
        if (blank && !wasBlank) ++blankingStarts;
        if (retrace && !wasRetrace) ++retraceStarts;
        if (retrace) {
            EXPECT_TRUE(blank) << "retrace happens inside vertical blanking";
        }
        wasBlank = blank;
        wasRetrace = retrace;
    }
    EXPECT_EQ(retraceStarts, 1);
    // 400 drawn lines each end in a horizontal blank; the vertical blank joins the last.
    EXPECT_NEAR(blankingStarts, 400, 1);
}

TEST(CrtStatus, MonochromeStatusPortFollowsTheSameClock) {
    // TestMachine's argument is the video mode; mode 7 uses status port 0x3BA.
    TestMachine t(7);
    bool sawBlank = false;
    bool sawDrawing = false;
    for (int i = 0; i < 100; ++i) {
        (pc::inPort(0x3BA) & 1) ? sawBlank = true : sawDrawing = true;
    }
    EXPECT_TRUE(sawBlank);
    EXPECT_TRUE(sawDrawing);
}

TEST(CrtController, IndexSelectsTheRegisterThatTheDataPortReaches) {
    TestMachine t;
    // Port 0x3D4 takes the register index, and 0x3D5 then writes or reads the register that index
    // selects.
    pc::outPort(0x3D4, 14);
    pc::outPort(0x3D5, 0x07);
    pc::outPort(0x3D4, 15);
    pc::outPort(0x3D5, 0xD0);
    EXPECT_EQ(t.machine().crtc.registers[14], 0x07);
    EXPECT_EQ(t.machine().crtc.registers[15], 0xD0);
    pc::outPort(0x3D4, 14);
    // After index 14 is selected again, reading the data port gives back the byte written there.
    EXPECT_EQ(pc::inPort(0x3D5), 0x07);
}

TEST(Dac, WriteCommitsAnEntryOnlyWithItsThirdComponent) {
    TestMachine t;
    const auto before = t.machine().dac.entries[255];
    // Port 0x3C8 sets the entry that the next writes to 0x3C9 fill, in the order red, green, blue.
    pc::outPort(0x3C8, 254);
    for (int v : {1, 2, 3, 4, 5})
        pc::outPort(0x3C9, std::uint8_t(v));  // 254 whole, 255 red and green
    EXPECT_EQ(t.machine().dac.entries[254], (std::array<std::uint8_t, 3>{1, 2, 3}));
    // So far entry 255 has received only two of its three components, so it is still unchanged.
    EXPECT_EQ(t.machine().dac.entries[255], before);
    // 0x46 masked to six bits is 6, which completes entry 255 as 4, 5, 6.
    pc::outPort(0x3C9, 0x46);  // only 6 bits are kept
    EXPECT_EQ(t.machine().dac.entries[255], (std::array<std::uint8_t, 3>{4, 5, 6}));
    pc::outPort(0x3C9, 9);  // the write index has wrapped to entry 0
    pc::outPort(0x3C9, 9);
    pc::outPort(0x3C9, 9);
    EXPECT_EQ(t.machine().dac.entries[0], (std::array<std::uint8_t, 3>{9, 9, 9}));
}

TEST(Dac, ReadsStepThroughRedGreenBlueAndOnToTheNextEntry) {
    TestMachine t;
    // Port 0x3C7 sets the entry that reads from 0x3C9 start at.
    pc::outPort(0x3C7, 6);
    // Entry 6 of the EGA table is 42, 42, 0; brown reaches text colour 6
    // through palette register 6 (entry 14h), not through entry 6.
    EXPECT_EQ(pc::inPort(0x3C9), 42);
    EXPECT_EQ(pc::inPort(0x3C9), 42);
    EXPECT_EQ(pc::inPort(0x3C9), 0);
    EXPECT_EQ(pc::inPort(0x3C9), 42);  // entry 7: light grey
}

TEST(ScreenFrame, TextColoursComeThroughThePaletteAndTheDac) {
    TestMachine t;
    pc::ScreenFrame frame = pc::captureScreen(t.machine());
    // Colour 6 comes out as 0xAA, 0x55, 0x00, not in the proportions of DAC entry 6's 42, 42, 0
    // read in the test above.
    EXPECT_EQ(frame.colours[6], (pc::Rgb{0xAA, 0x55, 0x00}));
    EXPECT_EQ(frame.colours[7], (pc::Rgb{0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(frame.colours[8], (pc::Rgb{0x55, 0x55, 0x55}));
    EXPECT_EQ(frame.colours[15], (pc::Rgb{0xFF, 0xFF, 0xFF}));
    pc::outPort(0x3C8, 0x3F);  // white's DAC entry
    // Zeroing the three components of that entry turns colour 15 black in the next capture, so
    // each capture reads the DAC afresh.
    for (int i = 0; i < 3; ++i) pc::outPort(0x3C9, 0);
    frame = pc::captureScreen(t.machine());
    EXPECT_EQ(frame.colours[15], (pc::Rgb{0, 0, 0}));
}

TEST(ScreenFrame, ShowsTheMonochromeBufferInMode7) {
    TestMachine t(7);
    // The same cell, at offset 2, is written in both buffers; mode 7 must show the monochrome one,
    // with 'A' in attribute 0x0F.
    pc::poke16(pc::kMonoTextSegment, 2, 0x0F41);
    pc::poke16(pc::kColourTextSegment, 2, 0x0742);
    const pc::ScreenFrame frame = pc::captureScreen(t.machine());
    EXPECT_TRUE(frame.monochrome);
    // at takes a zero-based row and column, so offset 2 is row 0, column 1.
    EXPECT_EQ(frame.at(0, 1).character, 'A');
    EXPECT_EQ(frame.at(0, 1).attribute, 0x0F);
}

TEST(Clock, HostSeesAboutSeventyRetracesAnEmulatedSecond) {
    TestMachine t;
    // A thousand one-millisecond spends add up to one emulated second.
    for (int ms = 0; ms < 1000; ++ms) pc::spend(pc::timing::kSecondNs / 1000);
    EXPECT_NEAR(t.host().retraces, 70, 1);
}

}  // namespace
