// The frame writer's output replayed into a real terminal emulator: what the
// terminal ends up showing must be the emulated screen, cell for cell, in
// every colour tier, whether the frame was sent whole or as changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "platform/machine.h"
#include "platform/screen_frame.h"
#include "term/colour_quantise.h"
#include "term/cp437_glyphs.h"
#include "term/frame_writer.h"
#include "virtual_terminal.h"

namespace {

using term::ColourTier;
using term::FrameWriter;
using term::GlyphSet;
using term_testing::TerminalCell;
using term_testing::TerminalColour;
using term_testing::VirtualTerminal;

constexpr int kRows = pc::ScreenFrame::kRows;
constexpr int kColumns = pc::ScreenFrame::kColumns;

// The VGA's colour numbers in the terminal's basic numbering: VGA counts
// blue, green, cyan, red; terminals red, green, yellow, blue.
constexpr int kBasicOfVga[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// A frame with the colours that a freshly set-up VGA gives the text colours.
pc::ScreenFrame vgaFrame() {
    // The machine is built and its screen captured once, on the first call. The function returns
    // by value, so every caller gets its own copy to edit, and no test's changes reach another.
    static const pc::ScreenFrame frame = [] {
        pc::Machine machine;
        return pc::captureScreen(machine);
    }();
    return frame;
}

// Cells are stored row by row, so (row, column) sits at row * kColumns + column. Nothing checks
// the bounds, so callers stay inside the frame.
pc::ScreenFrame::Cell& cellAt(pc::ScreenFrame& frame, int row, int column) {
    return frame.cells[row * kColumns + column];
}

// Turns the writer's UTF-8 glyph bytes into code points to compare with the terminal's cells. The
// lead byte gives the length: below 80h one byte, below E0h two, below F0h three, else four. 7Fh
// shifted right by that length masks its payload bits, and each following byte adds six bits. For
// E2 96 88 the lead gives 2, then 96h, then 2588h. Nothing is validated, so it expects well-formed
// input.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        text += codePoint;
        i += length;
    }
    return text;
}

// Codes 0, space and 255 draw no pixels in code page 437, so expectShows wants a plain space
// wherever one of them stands.
bool isBlank(std::uint8_t character) {
    return character == 0 || character == ' ' || character == 255;
}

// What a terminal in this tier must show for one of the sixteen text colours.
void expectColour(const TerminalColour& shown, const pc::ScreenFrame& frame, int vgaColour,
                  ColourTier tier, const std::string& where) {
    // The wanted colour comes from the frame's own palette, not a fixed table, so the terminal
    // must follow any palette change the program makes.
    const pc::Rgb wanted = frame.colours[vgaColour];
    switch (tier) {
        case ColourTier::TrueColour:
            ASSERT_EQ(shown.kind, TerminalColour::Kind::Rgb) << where;
            EXPECT_EQ(shown.rgb, wanted) << where << " colour " << vgaColour;
            break;
        case ColourTier::Palette256: {
            ASSERT_EQ(shown.kind, TerminalColour::Kind::Indexed) << where;
            ASSERT_GE(shown.index, 16) << where << ": the basic 16 depend on the terminal's theme";
            const pc::Rgb got = term::rgbOf256(static_cast<std::uint8_t>(shown.index));
            // The summed absolute channel differences must stay within 30. Wanting (170, 85, 0)
            // and getting (175, 95, 0) sums to 15 and passes.
            EXPECT_LE(std::abs(got.r - wanted.r) + std::abs(got.g - wanted.g) +
                          std::abs(got.b - wanted.b),
                      30)
                << where << " colour " << vgaColour << " shown as " << shown.index;
            break;
        }
        case ColourTier::Palette16:
            ASSERT_EQ(shown.kind, TerminalColour::Kind::Indexed) << where;
            // The 16-colour tier is checked by index alone, through kBasicOfVga, because the
            // actual colours of those slots belong to the terminal's theme.
            EXPECT_EQ(shown.index, kBasicOfVga[vgaColour]) << where << " colour " << vgaColour;
            break;
        // Monochrome cells carry no colour to check here;
        // MonochromeTierShowsIntensityReverseAndUnderline covers that tier.
        case ColourTier::Monochrome: break;
    }
}

// Checks a terminal cell against the emulated cell it presents, from the
// attribute byte's meaning on a colour VGA.
void expectShows(const TerminalCell& shown, const pc::ScreenFrame& frame,
                 pc::ScreenFrame::Cell cell, ColourTier tier, bool blinkOn,
                 const std::string& where) {
    // With blink enabled, bit 7 means blinking and the background has only three bits; with blink
    // disabled, bit 7 brightens the background. Attribute 9Eh thus gives a blinking foreground 14
    // on background 1 when blink is enabled, and a steady foreground 14 on background 9 when it is
    // not.
    const bool blinking = frame.blinkEnabled && (cell.attribute & 0x80) != 0;
    const int background = (cell.attribute >> 4) & (frame.blinkEnabled ? 0x07 : 0x0F);
    // The colours are compared by RGB, not by colour number, so two numbers that the palette has
    // made equal also hide the glyph.
    const bool inBackground = frame.colours[cell.attribute & 0x0F] == frame.colours[background];
    // A glyph is shown only if it draws something, differs from its background and is not in the
    // off phase of a blink. Otherwise the cell must hold a space.
    const bool glyphShown = !isBlank(cell.character) && !inBackground && !(blinking && !blinkOn);
    // Every cell must hold a single-width character, or everything after it in the row would
    // shift.
    EXPECT_EQ(shown.width, 1) << where;
    EXPECT_FALSE(shown.bold) << where << ": bright colours never come from bold";
    EXPECT_FALSE(shown.blink) << where << ": blinking is drawn, never left to the terminal";
    const std::u32string glyph = glyphShown ? decodeUtf8(term::cp437Utf8(cell.character)) : U" ";
    EXPECT_EQ(shown.text, glyph) << where << " code " << int(cell.character);
    expectColour(shown.background, frame, background, tier, where + " background");
    // The foreground is checked only when a glyph is shown: over a space it is invisible, and the
    // writer may leave any colour there.
    if (glyphShown)
        expectColour(shown.foreground, frame, cell.attribute & 0x0F, tier, where + " foreground");
}

// top and left give where the frame's first cell sits in the terminal, for writers placed with
// placeAt.
void expectScreenShows(const VirtualTerminal& terminal, const pc::ScreenFrame& frame,
                       ColourTier tier, bool blinkOn, int top = 0, int left = 0) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::string where =
                "row " + std::to_string(row) + " column " + std::to_string(column);
            expectShows(terminal.cell(top + row, left + column), frame,
                        frame.cells[row * kColumns + column], tier, blinkOn, where);
            // HasFailure counts every failure in the test so far, earlier ones included, so after
            // any failure the scan ends with the current cell.
            if (::testing::Test::HasFailure()) return;  // one cell's report is enough
        }
    }
}

// Two terminals look the same: a blank cell's foreground colour shows nowhere.
void expectSameTerminal(const VirtualTerminal& a, const VirtualTerminal& b) {
    // Walks a's rows and columns, so both terminals are built the same size where this is used.
    for (int row = 0; row < a.rows(); ++row) {
        for (int column = 0; column < a.columns(); ++column) {
            TerminalCell first = a.cell(row, column);
            TerminalCell second = b.cell(row, column);
            // A space without underline shows no foreground, so its foreground is copied from the
            // other terminal before comparing. An underlined space keeps its own, since the
            // underline makes that colour visible.
            if (first.text == U" " && !first.underline) first.foreground = second.foreground;
            ASSERT_EQ(first, second) << "row " << row << " column " << column;
        }
    }
}

// A frame that uses every code and every attribute, scattered so that
// neighbours differ.
pc::ScreenFrame mixedFrame(std::uint32_t seed) {
    // A fixed seed makes the frame the same on every run. Masking the attribute with 7Fh keeps bit
    // 7 clear, so no cell blinks or has a brightened background, and the frame looks the same in
    // either blink phase.
    std::mt19937 random(seed);
    pc::ScreenFrame frame = vgaFrame();
    for (pc::ScreenFrame::Cell& cell : frame.cells) {
        cell.character = static_cast<std::uint8_t>(random() & 0xFF);
        cell.attribute = static_cast<std::uint8_t>(random() & 0x7F);
    }
    return frame;
}

// Each test below runs once per tier named in INSTANTIATE_TEST_SUITE_P. The monochrome tier is
// tested on its own, since it shows attributes rather than colours.
class FrameWriterTiers : public ::testing::TestWithParam<ColourTier> {};

TEST_P(FrameWriterTiers, FullFrameShowsEveryCell) {
    const pc::ScreenFrame frame = mixedFrame(1);
    FrameWriter writer(GetParam(), GlyphSet::Unicode);
    std::string out;
    // The first present from a new writer must be complete on its own, because the fresh terminal
    // holds nothing yet.
    writer.present(frame, true, out);
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(out);
    expectScreenShows(terminal, frame, GetParam(), true);
}

TEST_P(FrameWriterTiers, AllGlyphsAndAllAttributes) {
    pc::ScreenFrame frame = vgaFrame();
    // Cells 0 to 255 show every character code on attribute 07h. Cells 800 to 1055 show letters
    // with every attribute from 00h to FFh, including those with bit 7 set.
    for (int i = 0; i < 256; ++i) {
        frame.cells[i] = {static_cast<std::uint8_t>(i), 0x07};  // every glyph
        frame.cells[800 + i] = {static_cast<std::uint8_t>('A' + i % 26),
                                static_cast<std::uint8_t>(i)};  // every attribute
    }
    // Bit 7 means blinking in one setting and a bright background in the other, and in the blink
    // setting both phases must show correctly. Each of the four runs uses a new writer, so each
    // output is a whole frame.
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

TEST_P(FrameWriterTiers, IncrementalUpdatesEndLikeAFullRedraw) {
    // A second generator, separate from the frame's seed, picks the edits, so the sequence of
    // steps is the same on every run.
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
            // A palette change touches no cell; cells using that colour number look different only
            // through the palette. The incremental writer must resend them or expectSameTerminal
            // fails. Steps 3, 7 and 11 take this branch.
            frame.colours[random() % 16] = {static_cast<std::uint8_t>(random()),
                                            static_cast<std::uint8_t>(random()),
                                            static_cast<std::uint8_t>(random())};
        } else {
            for (int n = 0; n < 8; ++n) {
                // The random cells keep bit 7 clear, as in mixedFrame, so presenting with the
                // blink phase on shows them fully.
                frame.cells[random() % frame.cells.size()] = {
                    static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random() & 0x7F)};
            }
            const int row = static_cast<int>(random() % kRows);
            // Columns 64 to 76 of one random row get attribute 7Fh, foreground 15 on background 7:
            // a run of adjacent changed attributes.
            for (int column = 64; column < 77; ++column)
                cellAt(frame, row, column).attribute = 0x7F;
        }
        out.clear();
        writer.present(frame, true, out);
        incremental.write(out);

        // A new writer knows nothing of the terminal, so it sends the whole frame. Its terminal is
        // the reference the incremental one must match after every step.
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
    // placeAt(7, 10) puts the frame's top-left cell at terminal row 7, column 10, counting from
    // zero, which expectScreenShows checks with the same offset.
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
            ASSERT_TRUE(terminal.cell(row, column).text.empty()) << row << "," << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tiers, FrameWriterTiers,
                         ::testing::Values(ColourTier::TrueColour, ColourTier::Palette256,
                                           ColourTier::Palette16));

TEST(FrameWriter, TheLightAndDarkGreysStayDistinctInEveryTier) {
    pc::ScreenFrame frame = vgaFrame();
    frame.blinkEnabled = false;  // bit 7 brightens the background
    // Black, dark grey, light grey and white, as foregrounds and as backgrounds.
    const std::uint8_t attributes[] = {0x10, 0x18, 0x17, 0x1F, 0x01, 0x81, 0x71, 0xF1};
    // Cells 0 to 3 put colours 0, 8, 7 and 15 in the foreground over background 1. Cells 4 to 7
    // put the same four in the background under foreground 1, with 81h and F1h relying on blink
    // being off.
    for (int i = 0; i < 8; ++i) cellAt(frame, 0, i) = {'#', attributes[i]};
    for (ColourTier tier :
         {ColourTier::TrueColour, ColourTier::Palette256, ColourTier::Palette16}) {
        FrameWriter writer(tier, GlyphSet::Unicode);
        std::string out;
        writer.present(frame, true, out);
        VirtualTerminal terminal(kRows, kColumns);
        terminal.write(out);
        // base 0 reads the four foregrounds of cells 0 to 3, and base 4 the four backgrounds of
        // cells 4 to 7. Each pair of neighbours in that order must differ.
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
    writer.present(frame, true, out);
    // Not even the synchronisation markers are sent when no cell differs from what the writer last
    // sent.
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
    // The change is wrapped in setting and resetting mode 2026, synchronised output. Cell (12, 40)
    // counts from zero while the cursor sequence counts from one, hence 13;41. Under 70 bytes
    // leaves room for this one cell, not a redraw.
    EXPECT_EQ(out.rfind("\x1b[?2026h", 0), 0u);
    EXPECT_EQ(out.substr(out.size() - 8), "\x1b[?2026l");
    EXPECT_NE(out.find("\x1b[13;41H"), std::string::npos) << "positioned absolutely";
    EXPECT_LT(out.size(), 70u);
}

TEST(FrameWriter, ForgettingTheTerminalSendsTheWholeFrameAgain) {
    const pc::ScreenFrame frame = mixedFrame(5);
    FrameWriter writer(ColourTier::Palette256, GlyphSet::Unicode);
    std::string first;
    writer.present(frame, true, first);
    // forget drops the writer's record of the terminal, so the next present resends everything,
    // byte for byte as the first did.
    writer.forget();
    std::string second;
    writer.present(frame, true, second);
    EXPECT_EQ(first, second);
}

TEST(FrameWriter, BlinkingCellsToggleAndOnlyTheyAreRedrawn) {
    pc::ScreenFrame frame = vgaFrame();
    // Both cells have foreground 14 on background 0; only the first sets bit 7. That bit means
    // blinking here, because the frame from vgaFrame has blink enabled, as blinkVisible's result
    // confirms.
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
    // The off phase positions only at (3, 5), one-based 4;6, and never at its steady neighbour's
    // 4;7.
    EXPECT_NE(off.find("\x1b[4;6H"), std::string::npos);
    EXPECT_EQ(off.find("\x1b[4;7H"), std::string::npos);
    EXPECT_LT(off.size(), 60u);
}

TEST(FrameWriter, BlinkWithNothingToShowNeedsNoTimer) {
    pc::ScreenFrame frame = vgaFrame();
    // Attribute 9Fh blinks foreground 15 on background 1 but over a blank glyph. 91h blinks
    // foreground 1 on background 1, so its glyph is invisible in both phases.
    cellAt(frame, 0, 0) = {' ', 0x9F};  // a blank glyph
    cellAt(frame, 0, 1) = {'x', 0x91};  // glyph in its background colour
    FrameWriter writer(ColourTier::TrueColour, GlyphSet::Unicode);
    EXPECT_FALSE(writer.blinkVisible(frame));
    // With blink disabled, bit 7 brightens the background, so 8Fh does not blink at all.
    frame.blinkEnabled = false;
    cellAt(frame, 0, 2) = {'x', 0x8F};
    EXPECT_FALSE(writer.blinkVisible(frame));
}

TEST(FrameWriter, AGraphicsModeShowsABlankScreen) {
    pc::ScreenFrame frame = mixedFrame(6);
    // Outside text mode the cells' contents do not show; the writer draws only spaces on RGB
    // black.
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
    const char32_t* text;
    bool bold;
    bool underline;
    bool reverse;
};

TEST(FrameWriter, MonochromeTierShowsIntensityReverseAndUnderline) {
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
    // Each case's attribute goes into row 1, column i, always with the letter M.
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
        // The monochrome tier sends no colour at all, so both colours stay the terminal's
        // defaults.
        EXPECT_EQ(cell.foreground.kind, TerminalColour::Kind::Default);
        EXPECT_EQ(cell.background.kind, TerminalColour::Kind::Default);
    }
}

TEST(FrameWriter, MonochromeModeShowsGreysOnAColourTerminal) {
    pc::ScreenFrame frame = vgaFrame();
    // A monochrome frame on the true-colour tier still sends colours. Attributes are read as on a
    // monochrome adapter and shown with the palette greys 0, 7 and 15, so 70h becomes colour 0 on
    // colour 7.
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
    EXPECT_TRUE(terminal.cell(0, 3).underline);
}

TEST(FrameWriter, AsciiGlyphsUseLineDrawingAndLeaveTheAsciiSetSelected) {
    pc::ScreenFrame frame = vgaFrame();
    // The double-line codes C9h, CDh and BBh come out as single-line corners and bar, 82h as a
    // plain e, and B1h as the medium shade.
    const std::uint8_t codes[] = {0xC9, 0xCD, 0xBB, 'A', 0xB3, 0xC4, 0x82, 0xB1};
    const char32_t shown[] = {U'\u250C', U'\u2500', U'\u2510', U'A',
                              U'\u2502', U'\u2500', U'e',      U'\u2592'};
    for (int i = 0; i < int(std::size(codes)); ++i) cellAt(frame, 0, i) = {codes[i], 0x07};
    FrameWriter writer(ColourTier::Palette16, GlyphSet::Ascii);
    std::string out;
    writer.present(frame, true, out);
    // Line drawing in ASCII-only output can come only from switching the terminal to its
    // line-drawing character set.
    for (unsigned char c : out) ASSERT_LT(c, 0x80) << "ASCII output only";
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(out);
    // In the line-drawing set, q shows as a horizontal line, so reading back a plain q here proves
    // the writer switched back to ASCII.
    terminal.write("\x1b[25;1Hq");
    for (int i = 0; i < int(std::size(codes)); ++i) {
        EXPECT_EQ(terminal.cell(0, i).text, std::u32string(1, shown[i]))
            << "code " << int(codes[i]);
    }
    EXPECT_EQ(terminal.cell(24, 0).text, U"q");
}

}  // namespace
