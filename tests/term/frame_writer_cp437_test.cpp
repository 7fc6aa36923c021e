// The code page 437 tier for BBS clients: the writer's output, read the way
// such a client reads it (each byte a code page 437 glyph), leaves every
// cell with its glyph, its colour among the basic eight with bold for the
// bright ones, and blinking as the terminal's own.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frame_checks.h"
#include "platform/machine.h"
#include "term/cp437_glyphs.h"
#include "term/final_screen.h"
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

// VGA colour numbers in the terminal's basic numbering.
constexpr int kBasicOfVga[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A code page 437 terminal as libvterm: the bytes outside escape sequences
// turned into the glyphs that such a terminal draws for them.
std::string asCp437Terminal(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0x1B && i + 1 < bytes.size()) {
            std::size_t end = i + 2;
            // A CSI runs through its parameter and intermediate bytes to a final byte in
            // 0x40..0x7E, and the ++end below keeps that final byte. For ESC ( the byte after the
            // parenthesis is kept too. Any other ESC keeps only the next byte. An ESC that is the
            // last byte fails the check above and is copied as a single byte.
            if (bytes[i + 1] == '[') {
                while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
                ++end;
            } else if (bytes[i + 1] == '(') {
                ++end;
            }
            out += bytes.substr(i, end - i);
            i = end;
            continue;
        }
        // Only bytes 0x80 and above go through cp437Utf8. Lower bytes pass as they are, so any
        // control byte the writer sent would reach the terminal raw.
        out += byte >= 0x80 ? std::string(term::cp437Utf8(byte)) : std::string(1, char(byte));
        ++i;
    }
    return out;
}

void expectCp437Screen(const VirtualTerminal& terminal, const pc::ScreenFrame& frame) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const pc::ScreenFrame::Cell cell = frame.cells[row * kColumns + column];
            const TerminalCell shown = terminal.cell(row, column);
            // Example: attribute 0x1F gives foreground 15 and background 1, so the terminal must
            // show index 7 in bold on index 4. Only three background bits are read, because bit 7
            // is blink in this tier.
            const int foreground = cell.attribute & 0x0F;
            const int background = (cell.attribute >> 4) & 0x07;
            // Code 0, space, 0xFF and a glyph drawn in its own background colour all count as
            // blank, and only their background is checked.
            const bool glyph = cell.character != 0 && cell.character != ' ' &&
                               cell.character != 0xFF && foreground != background;
            const std::string where =
                "row " + std::to_string(row) + " column " + std::to_string(column);
            // An empty terminal cell counts as a space.
            const std::u32string text = shown.text.empty() ? std::u32string(U" ") : shown.text;
            // Control codes and 0x7F are compared with cp437Byte's value taken as one code point.
            // Other codes are compared with cp437Utf8's glyph, decoded.
            const std::u32string wanted =
                !glyph ? U" "
                : cell.character < 0x20 || cell.character == 0x7F
                    ? std::u32string(1, char32_t(term::cp437Byte(cell.character)))
                    : decodeUtf8(term::cp437Utf8(cell.character));
            ASSERT_EQ(text, wanted) << where << " code " << int(cell.character);
            ASSERT_EQ(shown.background.kind, TerminalColour::Kind::Indexed) << where;
            ASSERT_EQ(shown.background.index, kBasicOfVga[background]) << where;
            if (!glyph) continue;
            ASSERT_EQ(shown.foreground.index, kBasicOfVga[foreground & 7]) << where;
            ASSERT_EQ(shown.bold, foreground >= 8) << where << ": bright is bold";
            ASSERT_EQ(shown.blink, (cell.attribute & 0x80) != 0) << where;
        }
    }
}

// Unlike mixedFrame, all eight attribute bits are random here, so about half the cells have bit 7
// set. vgaFrame supplies the palette.
pc::ScreenFrame blinkingMixedFrame(std::uint32_t seed) {
    std::mt19937 random(seed);
    pc::ScreenFrame frame = vgaFrame();
    for (pc::ScreenFrame::Cell& cell : frame.cells) {
        cell.character = static_cast<std::uint8_t>(random());
        cell.attribute = static_cast<std::uint8_t>(random());
    }
    return frame;
}

TEST(FrameWriterCp437, EveryGlyphColourAndBlinkAsABbsClientShowsThem) {
    pc::ScreenFrame frame = blinkingMixedFrame(3);
    // Cells 0 to 255 (rows 0 to 2 and sixteen cells of row 3) hold each code in bright white on
    // blue. So every code but 0, space and 0xFF must show its glyph.
    for (int i = 0; i < 256; ++i) frame.cells[i] = {std::uint8_t(i), 0x1F};
    FrameWriter writer(ColourTier::Palette16Bold, GlyphSet::Cp437, term::TerminalAbilities::all());
    EXPECT_FALSE(writer.blinkVisible(frame)) << "the terminal blinks by itself";
    std::string out;
    writer.present(frame, true, out);
    // Every code below 0x20 must be sent some other way: ESC is the only control byte allowed in
    // the output.
    for (unsigned char byte : out) {
        ASSERT_TRUE(byte >= 0x20 || byte == 0x1B) << "control byte " << int(byte) << " sent";
    }
    VirtualTerminal terminal(kRows, kColumns);
    terminal.write(asCp437Terminal(out));
    expectCp437Screen(terminal, frame);

    // Changes, scrolls and blinking afterwards keep the picture exact.
    std::mt19937 random(4);
    for (int step = 0; step < 10; ++step) {
        // On even steps rows 3 to 14 each take the row below, a one-row upward scroll of that
        // band.
        if (step % 2 == 0) {
            const pc::ScreenFrame before = frame;
            for (int row = 3; row < 15; ++row)
                for (int column = 0; column < kColumns; ++column)
                    cellAt(frame, row, column) = before.cells[(row + 1) * kColumns + column];
        }
        for (int n = 0; n < 20; ++n) {
            frame.cells[random() % frame.cells.size()] = {std::uint8_t(random()),
                                                          std::uint8_t(random())};
        }
        out.clear();
        // The blink phase changes every third step. With the terminal blinking on its own, the
        // expected cells do not depend on it.
        writer.present(frame, step % 3 == 0, out);
        terminal.write(asCp437Terminal(out));
        SCOPED_TRACE(::testing::Message() << "after step " << step);
        expectCp437Screen(terminal, frame);
    }
}

TEST(FrameWriterCp437, TheFinalScreenIsInCodePage437Too) {
    pc::ScreenFrame frame = vgaFrame();
    // 0x03 is a code below 0x20, so it must not reach the text as a byte.
    const std::string closing = "Thanks \xCD\xCD\x03";
    for (std::size_t i = 0; i < closing.size(); ++i)
        cellAt(frame, 0, int(i)) = {std::uint8_t(closing[i]), 0x0F};
    const std::string text =
        term::finalScreenText(frame, ColourTier::Palette16Bold, GlyphSet::Cp437);
    // In this glyph set the two high bytes must appear raw, right after the ASCII text, not as
    // UTF-8.
    EXPECT_NE(text.find("Thanks \xCD\xCD"), std::string::npos);
    EXPECT_NE(text.find("\x1b[0;1;37;40m"), std::string::npos) << "white is bold light grey";
    EXPECT_EQ(text.find('\x03'), std::string::npos) << "no control byte";
}

}  // namespace
