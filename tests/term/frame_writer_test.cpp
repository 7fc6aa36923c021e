// The frame writer's output replayed into a real terminal emulator: what the
// terminal ends up showing must be the emulated screen, cell for cell, in
// every colour tier, whether the frame was sent whole or as changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "frame_checks.h"
#include "platform/machine.h"
#include "platform/screen_frame.h"
#include "term/colour_quantise.h"
#include "term/cp437_glyphs.h"
#include "term/frame_writer.h"
#include "replay/virtual_terminal.h"

namespace {

using term::ColourTier;
using term::FrameWriter;
using term::GlyphSet;
using term_testing::TerminalCell;
using term_testing::TerminalColour;
using term_testing::VirtualTerminal;
using namespace term_testing::frame_checks;

// Each TEST_P below runs once for every tier listed in INSTANTIATE_TEST_SUITE_P.
class FrameWriterTiers : public ::testing::TestWithParam<ColourTier> {};

TEST_P(FrameWriterTiers, FullFrameShowsEveryCell) {
    const pc::ScreenFrame frame = mixedFrame(1);
    FrameWriter writer(GetParam(), GlyphSet::Unicode);
    std::string out;
    writer.present(frame, true, out);
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(out);
    expectScreenShows(terminal, frame, GetParam(), true);
}

TEST_P(FrameWriterTiers, AllGlyphsAndAllAttributes) {
    pc::ScreenFrame frame = vgaFrame();
    // Cells 0 to 255 hold each code in light grey on black. Cells 800 to 1055 (rows 10 to 13) hold
    // letters with each attribute.
    for (int i = 0; i < 256; ++i) {
        frame.cells[i] = {static_cast<std::uint8_t>(i), 0x07};  // every glyph
        frame.cells[800 + i] = {static_cast<std::uint8_t>('A' + i % 26),
                                static_cast<std::uint8_t>(i)};  // every attribute
    }
    // All four pairs of blink enabled and blink phase; each pair gets its own writer and terminal.
    for (bool blinkEnabled : {true, false}) {
        frame.blinkEnabled = blinkEnabled;
        for (bool blinkOn : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "blink enabled " << blinkEnabled << ", phase on " << blinkOn);
            FrameWriter writer(GetParam(), GlyphSet::Unicode);
            std::string out;
            writer.present(frame, blinkOn, out);
            VirtualTerminal terminal(kRows, kColumns);
            terminal.write(out);
            expectScreenShows(terminal, frame, GetParam(), blinkOn);
        }
    }
}

// After every step, the terminal fed only changes must match a terminal fed the whole frame by a
// new writer.
TEST_P(FrameWriterTiers, IncrementalUpdatesEndLikeAFullRedraw) {
    std::mt19937 random(7);
    pc::ScreenFrame frame = mixedFrame(2);
    FrameWriter writer(GetParam(), GlyphSet::Unicode);
    VirtualTerminal incremental(kRows, kColumns);
    std::string out;
    writer.present(frame, true, out);
    incremental.write(out);
    for (int step = 0; step < 12; ++step) {
        // A few scattered cells, a highlight bar, or a palette change (a fade).
        if (step % 4 == 3) {
            frame.colours[random() % 16] = {static_cast<std::uint8_t>(random()),
                                            static_cast<std::uint8_t>(random()),
                                            static_cast<std::uint8_t>(random())};
        } else {
            for (int n = 0; n < 8; ++n) {
                // Bit 7 is kept clear, so no scattered cell blinks.
                frame.cells[random() % frame.cells.size()] = {
                    static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random() & 0x7F)};
            }
            const int row = static_cast<int>(random() % kRows);
            for (int column = 64; column < 77; ++column)
                cellAt(frame, row, column).attribute = 0x7F;
        }
        out.clear();
        writer.present(frame, true, out);
        incremental.write(out);

        FrameWriter fresh(GetParam(), GlyphSet::Unicode);
        std::string whole;
        fresh.present(frame, true, whole);
        VirtualTerminal redrawn(kRows, kColumns);
        redrawn.write(whole);
        SCOPED_TRACE(::testing::Message() << "after step " << step);
        expectSameTerminal(incremental, redrawn);
        // Other tiers show a changed palette as their nearest colours.
        if (GetParam() == ColourTier::TrueColour)
            expectScreenShows(incremental, frame, GetParam(), true);
    }
}

TEST_P(FrameWriterTiers, ScreenCentredInALargerTerminal) {
    const pc::ScreenFrame frame = mixedFrame(3);
    FrameWriter writer(GetParam(), GlyphSet::Unicode);
    // At (7, 10) the screen covers rows 7 to 31 and columns 10 to 89 of the 40 by 100 terminal.
    writer.placeAt(7, 10);
    std::string out;
    writer.present(frame, true, out);
    VirtualTerminal terminal(40, 100);
    terminal.write(out);
    expectScreenShows(terminal, frame, GetParam(), true, 7, 10);
    // Nothing was written outside the screen.
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 100; ++column) {
            if (row >= 7 && row < 7 + kRows && column >= 10 && column < 10 + kColumns) continue;
            // Text is checked for emptiness, not for a space, so even a blank written outside the
            // screen fails.
            ASSERT_TRUE(terminal.cell(row, column).text.empty()) << row << "," << column;
        }
    }
}

// The monochrome tier has its own tests below.
INSTANTIATE_TEST_SUITE_P(Tiers, FrameWriterTiers,
                         ::testing::Values(ColourTier::TrueColour, ColourTier::Palette256,
                                           ColourTier::Palette16));

TEST(FrameWriter, TheLightAndDarkGreysStayDistinctInEveryTier) {
    pc::ScreenFrame frame = vgaFrame();
    frame.blinkEnabled = false;  // bit 7 brightens the background
    // Black, dark grey, light grey and white, as foregrounds and as backgrounds.
    const std::uint8_t attributes[] = {0x10, 0x18, 0x17, 0x1F, 0x01, 0x81, 0x71, 0xF1};
    // With blink disabled, 0x81 has background 8 (dark grey) and 0xF1 background 15 (white). 0x10
    // to 0x1F vary the foreground over 0, 8, 7 and 15 on blue.
    for (int i = 0; i < 8; ++i) cellAt(frame, 0, i) = {'#', attributes[i]};
    for (ColourTier tier :
         {ColourTier::TrueColour, ColourTier::Palette256, ColourTier::Palette16}) {
        FrameWriter writer(tier, GlyphSet::Unicode);
        std::string out;
        writer.present(frame, true, out);
        VirtualTerminal terminal(kRows, kColumns);
        terminal.write(out);
        // Base 0 compares the foregrounds of cells 0 to 3, and base 4 the backgrounds of cells 4
        // to 7. Only neighbours in that order are compared.
        for (int base : {0, 4}) {
            const auto colour = [&](int i) {
                return base == 0 ? terminal.cell(0, i).foreground
                                 : terminal.cell(0, 4 + i).background;
            };
            SCOPED_TRACE(::testing::Message()
                         << "tier " << int(tier) << (base == 0 ? " foreground" : " background"));
            EXPECT_NE(colour(0), colour(1)) << "black and dark grey";
            EXPECT_NE(colour(1), colour(2)) << "dark grey and light grey";
            EXPECT_NE(colour(2), colour(3)) << "light grey and white";
        }
    }
}

TEST(FrameWriter, SendsNothingWhenNothingChanged) {
    const pc::ScreenFrame frame = mixedFrame(4);
    FrameWriter writer(ColourTier::TrueColour, GlyphSet::Unicode);
    std::string out;
    writer.present(frame, true, out);
    out.clear();
    // An unchanged frame must produce no bytes at all, not even an empty synchronized update.
    writer.present(frame, true, out);
    EXPECT_TRUE(out.empty());
}

TEST(FrameWriter, AChangedCellIsOneShortSynchronizedWrite) {
    pc::ScreenFrame frame = vgaFrame();
    FrameWriter writer(ColourTier::TrueColour, GlyphSet::Unicode);
    std::string out;
    writer.present(frame, true, out);
    cellAt(frame, 12, 40) = {'X', 0x1F};
    out.clear();
    writer.present(frame, true, out);
    // rfind from position 0 checks that the output starts with the synchronized-update start. The
    // closing sequence is eight bytes, ESC through l.
    EXPECT_EQ(out.rfind("\x1b[?2026h", 0), 0u);
    EXPECT_EQ(out.substr(out.size() - 8), "\x1b[?2026l");
    // Cell (12, 40) is 13;41 in the terminal's 1-based positions.
    EXPECT_NE(out.find("\x1b[13;41H"), std::string::npos) << "positioned absolutely";
    EXPECT_LT(out.size(), 70u);
}

TEST(FrameWriter, ForgettingTheTerminalSendsTheWholeFrameAgain) {
    const pc::ScreenFrame frame = mixedFrame(5);
    FrameWriter writer(ColourTier::Palette256, GlyphSet::Unicode);
    std::string first;
    writer.present(frame, true, first);
    // After forget the writer must act as a new one: the second output is byte for byte the first.
    writer.forget();
    std::string second;
    writer.present(frame, true, second);
    EXPECT_EQ(first, second);
}

TEST(FrameWriter, BlinkingCellsToggleAndOnlyTheyAreRedrawn) {
    pc::ScreenFrame frame = vgaFrame();
    // Attribute 0x8E is 0x0E with the blink bit, so the two cells differ only in blinking.
    cellAt(frame, 3, 5) = {'B', 0x8E};
    cellAt(frame, 3, 6) = {'n', 0x0E};
    FrameWriter writer(ColourTier::TrueColour, GlyphSet::Unicode);
    EXPECT_TRUE(writer.blinkVisible(frame));
    std::string on;
    writer.present(frame, true, on);
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(on);
    std::string off;
    writer.present(frame, false, off);
    terminal.write(off);
    EXPECT_EQ(terminal.cell(3, 5).text, U" ");
    EXPECT_EQ(terminal.cell(3, 6).text, U"n");
    // In the off phase only the blinking cell is redrawn, as a blank. 4;6 is cell (3, 5), and 4;7,
    // its unblinking neighbour, must not be addressed.
    EXPECT_NE(off.find("\x1b[4;6H"), std::string::npos);
    EXPECT_EQ(off.find("\x1b[4;7H"), std::string::npos);
    EXPECT_LT(off.size(), 60u);
}

TEST(FrameWriter, BlinkWithNothingToShowNeedsNoTimer) {
    pc::ScreenFrame frame = vgaFrame();
    cellAt(frame, 0, 0) = {' ', 0x9F};  // a blank glyph
    cellAt(frame, 0, 1) = {'x', 0x91};  // glyph in its background colour
    FrameWriter writer(ColourTier::TrueColour, GlyphSet::Unicode);
    // Blinking would change nothing here: the blank shows no glyph in either phase, and 0x91 draws
    // colour 1 on background 1.
    EXPECT_FALSE(writer.blinkVisible(frame));
    // With blinking disabled, bit 7 brightens the background instead, so 0x8F does not blink at
    // all.
    frame.blinkEnabled = false;
    cellAt(frame, 0, 2) = {'x', 0x8F};
    EXPECT_FALSE(writer.blinkVisible(frame));
}

TEST(FrameWriter, AGraphicsModeShowsABlankScreen) {
    pc::ScreenFrame frame = mixedFrame(6);
    // Outside text mode the whole screen must show spaces on black, whatever the cells hold.
    frame.textMode = false;
    FrameWriter writer(ColourTier::TrueColour, GlyphSet::Unicode);
    std::string out;
    writer.present(frame, true, out);
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(out);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            ASSERT_EQ(terminal.cell(row, column).text, U" ");
            ASSERT_EQ(terminal.cell(row, column).background.rgb, (pc::Rgb{0, 0, 0}));
        }
    }
}

// Without colour, attributes read as a monochrome adapter reads them.
struct MonochromeCase {
    std::uint8_t attribute;
    // The expected text is a space where the attribute makes the glyph invisible.
    const char32_t* text;
    bool bold;
    bool underline;
    bool reverse;
};

TEST(FrameWriter, MonochromeTierShowsIntensityReverseAndUnderline) {
    // 0x1F and 0x4E have no monochrome meaning but both have bit 3 set, so they are expected
    // bright only.
    const MonochromeCase cases[] = {
        {0x07, U"M", false, false, false},  // normal
        {0x0F, U"M", true, false, false},   // bright
        {0x70, U"M", false, false, true},   // reverse
        {0x01, U"M", false, true, false},   // underlined
        {0x09, U"M", true, true, false},    // bright underlined
        {0x00, U" ", false, false, false},  // invisible
        {0x1F, U"M", true, false, false},   // a colour that has no monochrome meaning
        {0x4E, U"M", true, false, false},
    };
    pc::ScreenFrame frame = vgaFrame();
    for (int i = 0; i < int(std::size(cases)); ++i) cellAt(frame, 1, i) = {'M', cases[i].attribute};
    FrameWriter writer(ColourTier::Monochrome, GlyphSet::Unicode);
    std::string out;
    writer.present(frame, true, out);
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(out);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const TerminalCell cell = terminal.cell(1, i);
        SCOPED_TRACE(::testing::Message() << "attribute " << std::hex << int(cases[i].attribute));
        EXPECT_EQ(cell.text, cases[i].text);
        EXPECT_EQ(cell.bold, cases[i].bold);
        EXPECT_EQ(cell.underline, cases[i].underline);
        EXPECT_EQ(cell.reverse, cases[i].reverse);
        // This tier sends no colours, so both colours stay the terminal's defaults.
        EXPECT_EQ(cell.foreground.kind, TerminalColour::Kind::Default);
        EXPECT_EQ(cell.background.kind, TerminalColour::Kind::Default);
    }
}

TEST(FrameWriter, MonochromeModeShowsGreysOnAColourTerminal) {
    pc::ScreenFrame frame = vgaFrame();
    // A monochrome frame on a colour tier is drawn in the frame's own palette: entry 7 for normal,
    // 15 for bright, and 0 on 7 for reverse.
    frame.monochrome = true;
    cellAt(frame, 0, 0) = {'a', 0x07};
    cellAt(frame, 0, 1) = {'b', 0x0F};
    cellAt(frame, 0, 2) = {'c', 0x70};
    cellAt(frame, 0, 3) = {'d', 0x01};
    FrameWriter writer(ColourTier::TrueColour, GlyphSet::Unicode);
    std::string out;
    writer.present(frame, true, out);
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(out);
    EXPECT_EQ(terminal.cell(0, 0).foreground.rgb, frame.colours[7]);
    EXPECT_EQ(terminal.cell(0, 1).foreground.rgb, frame.colours[15]);
    EXPECT_EQ(terminal.cell(0, 2).foreground.rgb, frame.colours[0]);
    EXPECT_EQ(terminal.cell(0, 2).background.rgb, frame.colours[7]);
    // Underline survives as an attribute alongside colour.
    EXPECT_TRUE(terminal.cell(0, 3).underline);
}

TEST(FrameWriter, AsciiGlyphsUseLineDrawingAndLeaveTheAsciiSetSelected) {
    pc::ScreenFrame frame = vgaFrame();
    // Codes outside ASCII are expected as single-line drawing, a plain letter and a shade.
    const std::uint8_t codes[] = {0xC9, 0xCD, 0xBB, 'A', 0xB3, 0xC4, 0x82, 0xB1};
    const char32_t shown[] = {U'\u250C', U'\u2500', U'\u2510', U'A',
                              U'\u2502', U'\u2500', U'e',      U'\u2592'};
    for (int i = 0; i < int(std::size(codes)); ++i) cellAt(frame, 0, i) = {codes[i], 0x07};
    FrameWriter writer(ColourTier::Palette16, GlyphSet::Ascii);
    std::string out;
    writer.present(frame, true, out);
    // Every output byte is below 0x80, so the line drawing must come through a character set
    // switch rather than UTF-8.
    for (unsigned char c : out) ASSERT_LT(c, 0x80) << "ASCII output only";
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(out);
    // A q written after the output must show as q. Had the writer left the line-drawing set
    // selected, the terminal would draw it as a horizontal line.
    terminal.write("\x1b[25;1Hq");
    for (int i = 0; i < int(std::size(codes)); ++i) {
        EXPECT_EQ(terminal.cell(0, i).text, std::u32string(1, shown[i]))
            << "code " << int(codes[i]);
    }
    EXPECT_EQ(terminal.cell(24, 0).text, U"q");
}

}  // namespace
