/*
 * Shared checks for terminal tests that compare what a VirtualTerminal holds against the emulated
 * screen frame it should present. expectScreenShows walks every frame cell, works out from the
 * attribute byte whether a glyph is visible and which colours apply, and checks the terminal cell
 * at the top and left offset, stopping at the first failure. expectSameTerminal compares two
 * terminals cell by cell while ignoring the foreground of cells that show nothing. vgaFrame,
 * mixedFrame and cellAt supply and address test frames, and decodeUtf8 turns the glyph table's
 * UTF-8 into code points for comparison.
 */
#include "frame_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "platform/machine.h"
#include "term/colour_quantise.h"
#include "term/cp437_glyphs.h"

namespace term_testing::frame_checks {

using term::ColourTier;

namespace {

// The VGA's colour numbers in the terminal's basic numbering: VGA counts
// blue, green, cyan, red; terminals red, green, yellow, blue.
constexpr int kBasicOfVga[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

}  // namespace

// The default machine's screen is captured once, on first call, and each caller gets a copy it may
// change.
pc::ScreenFrame vgaFrame() {
    static const pc::ScreenFrame frame = [] {
        pc::Machine machine;
        return pc::captureScreen(machine);
    }();
    return frame;
}

// Row-major index, row times kColumns plus column, both 0-based.
pc::ScreenFrame::Cell& cellAt(pc::ScreenFrame& frame, int row, int column) {
    return frame.cells[row * kColumns + column];
}

// Decodes well-formed UTF-8 only: the length comes from the lead byte and each continuation byte
// adds six bits; invalid or truncated input is not detected.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // 0x7F >> length keeps the lead byte's payload bits, for example 0x1F for a two-byte lead
        // and 0x0F for a three-byte one.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        text += codePoint;
        i += length;
    }
    return text;
}

namespace {

std::string describe(const TerminalColour& colour) {
    switch (colour.kind) {
        case TerminalColour::Kind::Default: return "default";
        case TerminalColour::Kind::Indexed: return "index " + std::to_string(colour.index);
        case TerminalColour::Kind::Rgb:
            return "rgb " + std::to_string(colour.rgb.r) + "," + std::to_string(colour.rgb.g) +
                   "," + std::to_string(colour.rgb.b);
    }
    // Reached only for a kind the switch does not name.
    return {};
}

// An erased cell holds no character; it shows as a blank.
std::u32string textShown(const TerminalCell& cell) { return cell.text.empty() ? U" " : cell.text; }

// Codes 0, 32 and 255 draw nothing.
bool isBlank(std::uint8_t character) {
    return character == 0 || character == ' ' || character == 255;
}

// What a terminal in this tier must show for one of the sixteen text colours.
void expectColour(const TerminalColour& shown, const pc::ScreenFrame& frame, int vgaColour,
                  ColourTier tier, const std::string& where) {
    // The wanted value is the frame's palette colour for the VGA number; the tiers differ in how
    // exactly it must be reproduced.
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
            // A summed channel difference of up to 30 is allowed, the same tolerance as the
            // quantisation test.
            EXPECT_LE(std::abs(got.r - wanted.r) + std::abs(got.g - wanted.g) +
                          std::abs(got.b - wanted.b),
                      30)
                << where << " colour " << vgaColour << " shown as " << shown.index;
            break;
        }
        case ColourTier::Palette16:
            ASSERT_EQ(shown.kind, TerminalColour::Kind::Indexed) << where;
            EXPECT_EQ(shown.index, kBasicOfVga[vgaColour]) << where << " colour " << vgaColour;
            break;
        case ColourTier::Palette16Bold:
            // This tier has no check here, so a caller asking for it fails.
            ADD_FAILURE() << where << ": bold-16 is checked by the code page 437 tests";
            break;
        // Monochrome places no requirement on colour.
        case ColourTier::Monochrome: break;
    }
}

// Checks a terminal cell against the emulated cell it presents, from the
// attribute byte's meaning on a colour VGA.
void expectShows(const TerminalCell& shown, const pc::ScreenFrame& frame,
                 pc::ScreenFrame::Cell cell, ColourTier tier, bool blinkOn,
                 const std::string& where) {
    // With blinking enabled, bit 7 means blink and the background has three bits; with it
    // disabled, bit 7 joins the background for four bits.
    const bool blinking = frame.blinkEnabled && (cell.attribute & 0x80) != 0;
    const int background = (cell.attribute >> 4) & (frame.blinkEnabled ? 0x07 : 0x0F);
    // A foreground whose palette colour equals the background's hides the glyph, and so does a
    // blinking cell in its off phase.
    const bool inBackground = frame.colours[cell.attribute & 0x0F] == frame.colours[background];
    const bool glyphShown = !isBlank(cell.character) && !inBackground && !(blinking && !blinkOn);
    EXPECT_EQ(shown.width, 1) << where;
    EXPECT_FALSE(shown.bold) << where << ": bright colours never come from bold";
    EXPECT_FALSE(shown.blink) << where << ": blinking is drawn, never left to the terminal";
    const std::u32string glyph = glyphShown ? decodeUtf8(term::cp437Utf8(cell.character)) : U" ";
    EXPECT_EQ(textShown(shown), glyph) << where << " code " << int(cell.character);
    // The background is checked on every cell, but the foreground only where a glyph shows, since
    // the pen colour of a blank is invisible.
    expectColour(shown.background, frame, background, tier, where + " background");
    if (glyphShown)
        expectColour(shown.foreground, frame, cell.attribute & 0x0F, tier, where + " foreground");
}

}  // namespace

void expectScreenShows(const VirtualTerminal& terminal, const pc::ScreenFrame& frame,
                       ColourTier tier, bool blinkOn, int top, int left) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::string where =
                "row " + std::to_string(row) + " column " + std::to_string(column);
            expectShows(terminal.cell(top + row, left + column), frame,
                        frame.cells[row * kColumns + column], tier, blinkOn, where);
            // HasFailure covers the whole test, so a failure raised before this call also stops
            // the sweep.
            if (::testing::Test::HasFailure()) return;  // one cell's report is enough
        }
    }
}

void expectSameTerminal(const VirtualTerminal& a, const VirtualTerminal& b) {
    for (int row = 0; row < a.rows(); ++row) {
        for (int column = 0; column < a.columns(); ++column) {
            TerminalCell first = a.cell(row, column);
            TerminalCell second = b.cell(row, column);
            first.text = textShown(first);
            second.text = textShown(second);
            // A blank cell without underline shows no foreground, so the second terminal's is
            // copied over and only visible differences fail.
            if (first.text == U" " && !first.underline) first.foreground = second.foreground;
            ASSERT_EQ(first, second)
                << "row " << row << " column " << column << ": text " << int(first.text[0]) << " / "
                << int(second.text[0]) << ", background " << describe(first.background) << " / "
                << describe(second.background) << ", foreground " << describe(first.foreground)
                << " / " << describe(second.foreground);
        }
    }
}

// Deterministic for a given seed; bit 7 of every attribute stays clear, so no cell blinks and no
// background comes from the bright half.
pc::ScreenFrame mixedFrame(std::uint32_t seed) {
    std::mt19937 random(seed);
    pc::ScreenFrame frame = vgaFrame();
    for (pc::ScreenFrame::Cell& cell : frame.cells) {
        cell.character = static_cast<std::uint8_t>(random() & 0xFF);
        cell.attribute = static_cast<std::uint8_t>(random() & 0x7F);
    }
    return frame;
}

}  // namespace term_testing::frame_checks
