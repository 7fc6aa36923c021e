// The 720 x 400 picture of a real emulated PC's text screen: glyphs in the
// 9-dot cell, colours through the DAC, blink in both phases, and redrawing
// only what changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pixels/text_renderer.h"
#include "platform/bios_data_area.h"
#include "platform/cell_look.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/timing.h"

namespace {

using pixels::DirtyRect;
using pixels::kCellHeight;
using pixels::kCellWidth;
using pixels::kPictureHeight;
using pixels::kPictureWidth;
using pixels::Rgba;

// Each constant is the exact 8-bit colour the renderer gives for a standard text colour: black 0,
// blue 1, cyan 3, light grey 7, white 15 and yellow 14. Pixels are compared for equality, so a
// change in how 6-bit DAC values are scaled to 8 bits breaks these.
constexpr Rgba kBlack{0x00, 0x00, 0x00};
constexpr Rgba kBlue{0x00, 0x00, 0xAA};
constexpr Rgba kCyan{0x00, 0xAA, 0xAA};
constexpr Rgba kLightGrey{0xAA, 0xAA, 0xAA};
constexpr Rgba kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgba kYellow{0xFF, 0xFF, 0x55};
// The sixteen text colours of the standard palette, by number.
constexpr Rgba kStandard[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Builds a fresh default Machine for each test and makes it current. The pc:: free functions used
// here, such as poke8 and outPort, are given no machine, so the tests rely on them acting on the
// current one.
class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override { pc::setCurrentMachine(machine.get()); }
    // The machine is destroyed with the fixture, so the current pointer is cleared to keep later
    // code from reaching a dead machine.
    void TearDown() override { pc::setCurrentMachine(nullptr); }

    // The colour text buffer holds 80 columns of character and attribute byte pairs. For example,
    // row 2, column 3 puts the character at (2*80+3)*2 = 326 and the attribute at 327.
    void put(int row, int column, std::uint8_t character, std::uint8_t attribute) {
        const auto offset = std::uint16_t((row * 80 + column) * 2);
        pc::poke8(pc::kColourTextSegment, offset, character);
        pc::poke8(pc::kColourTextSegment, std::uint16_t(offset + 1), attribute);
    }
    // Captures the machine's screen afresh on each call and renders the whole picture, with no
    // remembered state, so it serves as the reference drawing.
    std::vector<Rgba> draw(bool blinkOn = true) {
        return pixels::renderPicture(pc::captureScreen(*machine), blinkOn);
    }
    // The picture is row-major, 720 pixels wide. For example, pixel (4,4) is index 4*720+4 = 2884.
    static Rgba at(const std::vector<Rgba>& picture, int x, int y) {
        return picture[std::size_t(y) * kPictureWidth + std::size_t(x)];
    }
    // Each row of the cell, as '#' for `lit` and '.' for `unlit` pixels.
    static std::vector<std::string> cellRows(const std::vector<Rgba>& picture, int row, int column,
                                             Rgba lit, Rgba unlit) {
        std::vector<std::string> rows;
        for (int y = 0; y < kCellHeight; ++y) {
            std::string text;
            for (int x = 0; x < kCellWidth; ++x) {
                const Rgba pixel = at(picture, column * kCellWidth + x, row * kCellHeight + y);
                // A pixel that is neither colour shows as '?', so a wrong colour fails the
                // comparison instead of passing as unlit.
                text += pixel == lit ? '#' : pixel == unlit ? '.' : '?';
            }
            rows.push_back(text);
        }
        return rows;
    }

    std::unique_ptr<pc::Machine> machine = std::make_unique<pc::Machine>();
};

// One whole cell (16 scan lines of 9 dots) of a single dot character, to compare against cellRows.
std::vector<std::string> filled(char dot) {
    return std::vector<std::string>(16, std::string(9, dot));
}

// Each case goes in its own column of row 2, and one picture is then checked. The attribute's low
// nibble is the foreground and its high nibble the background: 0x1E is yellow (14) on blue (1),
// and 0x3F is white on cyan.
TEST_F(TextRendererTest, GlyphsInTheirCellsAndColours) {
    struct Case {
        const char* name;
        std::uint8_t character;
        std::uint8_t attribute;
        Rgba foreground;
        Rgba background;
        int scanLine;  // the scan line checked
        const char* dots;
    };
    const Case cases[] = {
        {"letter", 'A', 0x1E, kYellow, kBlue, 7, "#######.."},
        {"line joins into the ninth dot", 0xC4, 0x3F, kWhite, kCyan, 7, "#########"},
        {"line's other scan lines stay background", 0xC4, 0x3F, kWhite, kCyan, 8, "........."},
        {"shade does not join", 0xB0, 0x07, kLightGrey, kBlack, 0, "...#...#."},
        {"corner joins to the right", 0xDA, 0x07, kLightGrey, kBlack, 7, "...######"},
        {"corner joins to the left only by its own dots", 0xBF, 0x07, kLightGrey, kBlack, 7,
         "#####...."},
    };
    // Cases 0xDA and 0xBF sit in neighbouring columns 4 and 5, so the last case also shows that
    // the corner's ninth dot does not spill into the next cell.
    for (int i = 0; i < int(std::size(cases)); ++i)
        put(2, i, cases[i].character, cases[i].attribute);
    const auto picture = draw();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(cellRows(picture, 2, i, c.foreground, c.background)[std::size_t(c.scanLine)],
                  c.dots)
            << c.name;
    }
}

// Columns 0–7 use backgrounds 0–7 with bit 7 clear. Columns 8–15 shift 8–15 into the high nibble,
// which sets bit 7; for example, 9 gives 0x90. With blinking off, that bit selects bright
// backgrounds. The lit colour {1,2,3} is one no cell uses, so any foreground pixel would show as
// '?'.
TEST_F(TextRendererTest, ABlankCellIsItsBackgroundInEveryColour) {
    for (int background = 0; background < 8; ++background)
        put(0, background, ' ', std::uint8_t(background << 4 | 0x0F));
    // With blinking switched off, bit 7 picks the bright half of the backgrounds.
    machine->attributes.blinkEnabled = false;
    for (int background = 8; background < 16; ++background)
        put(0, background, ' ', std::uint8_t(background << 4 | 0x00));
    const auto picture = draw();
    for (int background = 0; background < 16; ++background) {
        EXPECT_EQ(cellRows(picture, 0, background, Rgba{1, 2, 3}, kStandard[background]),
                  filled('.'))
            << "background " << background;
    }
}

// 0x9E is blink bit 7, background 1 and foreground 14. In the off phase, the blinking cell is all
// background, while the same cell without bit 7 stays lit in both phases.
TEST_F(TextRendererTest, BlinkingGlyphShowsOnlyInTheOnPhase) {
    put(3, 3, 0xDB, 0x9E);  // blinking yellow full block on blue
    put(3, 4, 0xDB, 0x1E);  // the same, not blinking
    const auto on = draw(true);
    const auto off = draw(false);
    EXPECT_EQ(cellRows(on, 3, 3, kYellow, kBlue), filled('#'));
    EXPECT_EQ(cellRows(off, 3, 3, kYellow, kBlue), filled('.'));
    EXPECT_EQ(cellRows(off, 3, 4, kYellow, kBlue), filled('#'));
}

// Uses pc:: rather than term::. Any time inside the first phase, such as 5, has its next toggle at
// the end of frame 16.
TEST(BlinkTimer, TogglesEverySixteenFramesOfTheEmulatedDisplay) {
    using pc::timing::kFrameNs;
    EXPECT_TRUE(pc::blinkPhaseOn(0));
    EXPECT_TRUE(pc::blinkPhaseOn(16 * kFrameNs - 1));
    EXPECT_FALSE(pc::blinkPhaseOn(16 * kFrameNs));
    EXPECT_TRUE(pc::blinkPhaseOn(32 * kFrameNs));
    EXPECT_EQ(pc::nextBlinkToggle(5), 16 * kFrameNs);
}

// Writing 1 to port 0x3C8 selects DAC entry 1, and three writes to 0x3C9 give its red, green and
// blue as 6-bit values. The check expects 63 to become 0xFF and 32 to become 0x82. Pixel (4,4)
// lies inside cell (0,0).
TEST_F(TextRendererTest, ADacChangeReachesThePixels) {
    put(0, 0, 0xDB, 0x01);  // full block in text colour 1, DAC entry 1 after the mode set
    pc::outPort(0x3C8, 1);
    for (const int component : {63, 32, 0}) pc::outPort(0x3C9, std::uint8_t(component));
    const auto picture = draw();
    EXPECT_EQ(at(picture, 4, 4), (Rgba{0xFF, 0x82, 0x00}));  // 6-bit components scaled to 8
}

// The frame is captured first and then flagged monochrome, so the same text memory is read with
// monochrome meanings: 0x07 normal, 0x01 underlined, 0x70 reverse and 0x00 hidden.
TEST_F(TextRendererTest, MonochromeAttributesGiveNormalUnderlinedReverseAndHiddenText) {
    for (const auto& [column, attribute] : {std::pair{0, 0x07}, {1, 0x01}, {2, 0x70}, {3, 0x00}})
        put(0, column, 0xDB, std::uint8_t(attribute));
    pc::ScreenFrame frame = pc::captureScreen(*machine);
    frame.monochrome = true;
    const auto picture = pixels::renderPicture(frame, true);
    EXPECT_EQ(cellRows(picture, 0, 0, kLightGrey, kBlack), filled('#'));
    EXPECT_EQ(cellRows(picture, 0, 2, kBlack, kLightGrey), filled('#'));
    EXPECT_EQ(cellRows(picture, 0, 3, kLightGrey, kBlack), filled('.'));
    put(0, 1, ' ', 0x01);  // underlined blank: only the last scan line is lit
    frame = pc::captureScreen(*machine);
    frame.monochrome = true;
    const auto underlined = cellRows(pixels::renderPicture(frame, true), 0, 1, kLightGrey, kBlack);
    EXPECT_EQ(underlined[14], ".........");
    EXPECT_EQ(underlined[15], "#########");
}

// The cell is written into both text memory and the frame's cells, so the black result can come
// only from textMode being false, not from empty cells.
TEST_F(TextRendererTest, AGraphicsModeIsBlack) {
    put(0, 0, 0xDB, 0x0F);
    pc::ScreenFrame frame = pc::captureScreen(*machine);
    frame.textMode = false;
    frame.cells[0] = {0xDB, 0x0F};
    EXPECT_EQ(cellRows(pixels::renderPicture(frame, true), 0, 0, kWhite, kBlack), filled('.'));
}

// Redrawing only what changed.
class DirtyRendering : public TextRendererTest {
protected:
    // Renders into the fixture's own pixel buffer and returns the rectangle it redrew. The
    // renderer compares against what it drew before, so results depend on the order of calls.
    DirtyRect render(bool blinkOn = true) {
        return renderer.render(pc::captureScreen(*machine), blinkOn, pixels.data());
    }
    pixels::TextRenderer renderer;
    // A 720 x 400 buffer that keeps its pixels between renders, so undrawn areas keep whatever was
    // last put there.
    std::vector<Rgba> pixels = std::vector<Rgba>(std::size_t(kPictureWidth) * kPictureHeight);
};

// With nothing remembered, the first render covers the whole picture. A second capture of the same
// screen redraws nothing.
TEST_F(DirtyRendering, FirstFrameIsWholeAndAnUnchangedOneIsNothing) {
    EXPECT_EQ(render(), (DirtyRect{0, 0, kPictureWidth, kPictureHeight}));
    EXPECT_TRUE(render().empty());
}

// The changed cells (5,10) and (7,12) are reported as their bounding box. It starts at x 10*9 = 90
// and y 5*16 = 80 and spans columns 10–12 and rows 5–7, three cells each way. The poison shows
// that the unchanged cells inside that box are not drawn.
TEST_F(DirtyRendering, OnlyTheChangedCellsAreDrawnAndTheResultIsTheWholeFramesPicture) {
    render();
    put(5, 10, 'X', 0x70);
    put(7, 12, 'Y', 0x70);
    // Poison every pixel outside the changed cells: nothing may draw over it.
    const Rgba poison{1, 2, 3, 4};
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const int row = y / kCellHeight, column = x / kCellWidth;
            if (!(row == 5 && column == 10) && !(row == 7 && column == 12))
                pixels[std::size_t(y) * kPictureWidth + std::size_t(x)] = poison;
        }
    }
    EXPECT_EQ(render(),
              (DirtyRect{10 * kCellWidth, 5 * kCellHeight, 3 * kCellWidth, 3 * kCellHeight}));
    // The full picture from renderPicture is the reference that the two redrawn cells must match
    // pixel for pixel.
    const auto whole = draw();
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const int row = y / kCellHeight, column = x / kCellWidth;
            const bool changed = (row == 5 && column == 10) || (row == 7 && column == 12);
            ASSERT_EQ(at(pixels, x, y), changed ? at(whole, x, y) : poison) << x << "," << y;
        }
    }
}

// Only (20,70) has blink bit 7 (0x8F). Each phase turn therefore redraws that single cell at x
// 630, y 320, both off and back on, while 'N' at 0x0F is left alone.
TEST_F(DirtyRendering, ThePhaseTurnRedrawsTheBlinkingCellsOnly) {
    put(20, 70, 'B', 0x8F);
    put(0, 0, 'N', 0x0F);
    render(true);
    EXPECT_EQ(render(false),
              (DirtyRect{70 * kCellWidth, 20 * kCellHeight, kCellWidth, kCellHeight}));
    EXPECT_EQ(render(true),
              (DirtyRect{70 * kCellWidth, 20 * kCellHeight, kCellWidth, kCellHeight}));
}

// A blank cell has no foreground dots, and 0x91 draws blue on blue, so neither looks different in
// the off phase. Only 'A' at 0x8F makes showsBlink true, and with blinking disabled bit 7 means a
// bright background instead.
TEST_F(TextRendererTest, OnlyABlinkingCellThatDrawsSomethingShowsBlink) {
    put(0, 0, 'A', 0x0F);
    put(0, 1, ' ', 0x8F);  // blinking, but nothing to blink
    put(0, 2, 'A', 0x91);  // blinking, in its own background colour
    EXPECT_FALSE(pixels::showsBlink(pc::captureScreen(*machine)));
    put(0, 3, 'A', 0x8F);
    EXPECT_TRUE(pixels::showsBlink(pc::captureScreen(*machine)));
    machine->attributes.blinkEnabled = false;  // bit 7 is a bright background now
    EXPECT_FALSE(pixels::showsBlink(pc::captureScreen(*machine)));
}

// Changing DAC entry 0 alters every cell still at its default background, so the whole picture is
// reported. After forget() the renderer holds no previous frame and redraws everything, even with
// nothing changed.
TEST_F(DirtyRendering, PaletteChangeRedrawsTheCellsInThatColourAndForgetRedrawsAll) {
    render();
    pc::outPort(0x3C8, 0);  // DAC entry 0: every default cell's background
    for (int i = 0; i < 3; ++i) pc::outPort(0x3C9, 10);
    EXPECT_EQ(render(), (DirtyRect{0, 0, kPictureWidth, kPictureHeight}));
    renderer.forget();
    EXPECT_EQ(render(), (DirtyRect{0, 0, kPictureWidth, kPictureHeight}));
}

}  // namespace
