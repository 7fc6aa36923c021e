// The last screen printed on the normal screen after the program has ended,
// and the placement of the screen in terminals of other sizes.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine.h"
#include "term/final_screen.h"
#include "term/screen_placement.h"
#include "replay/virtual_terminal.h"

namespace {

using term::ColourTier;
using term::GlyphSet;
using term_testing::VirtualTerminal;

// Captures a default machine's screen once for its palette and settings, then fills every cell
// with a blank in 07h; each caller gets a copy to paint on.
pc::ScreenFrame blankFrame() {
    static const pc::ScreenFrame frame = [] {
        pc::Machine machine;
        pc::ScreenFrame captured = pc::captureScreen(machine);
        captured.cells.fill({' ', 0x07});
        return captured;
    }();
    return frame;
}

// Writes text into consecutive cells from a 0-based row and column with no bounds check, so the
// text must fit within the row.
void put(pc::ScreenFrame& frame, int row, int column, const std::string& text,
         std::uint8_t attribute) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        frame.cells[row * pc::ScreenFrame::kColumns + column + int(i)] = {std::uint8_t(text[i]),
                                                                          attribute};
    }
}

// Erased cells have empty text and are read as blanks, and trailing blanks are dropped so rows
// compare with plain strings.
std::u32string rowText(const VirtualTerminal& terminal, int row) {
    std::u32string text;
    for (int column = 0; column < terminal.columns(); ++column) {
        const std::u32string cell = terminal.cell(row, column).text;
        text += cell.empty() ? U" " : cell;
    }
    while (!text.empty() && text.back() == U' ') text.pop_back();
    return text;
}

TEST(FinalScreen, ClosingLineStaysInWhiteAndTrailingBlankRowsGo) {
    pc::ScreenFrame frame = blankFrame();
    put(frame, 0, 0, "Thanks for Reading Taravelle Issue #2", 0x0F);
    const std::string text =
        term::finalScreenText(frame, ColourTier::TrueColour, GlyphSet::Unicode);
    // Only row 0 has text, so the output carries a single newline.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one row, the others are blank";
    VirtualTerminal terminal(10, 80);
    terminal.write(text);
    EXPECT_EQ(rowText(terminal, 0), U"Thanks for Reading Taravelle Issue #2");
    // The true-colour tier sends the palette's exact RGB for foreground 15 of attribute 0Fh.
    EXPECT_EQ(terminal.cell(0, 0).foreground.rgb, frame.colours[15]);
    // Column 37 is just past the 37-character line, so the row ends without padding.
    EXPECT_EQ(terminal.cell(0, 37).text, U"") << "nothing after the last character";
    EXPECT_EQ(terminal.cell(1, 0).background.kind, term_testing::TerminalColour::Kind::Default)
        << "the pen is reset at the end of the row";
}

TEST(FinalScreen, RowsUpToTheLastShowingOneAreKept) {
    pc::ScreenFrame frame = blankFrame();
    put(frame, 1, 0, "File not found in module TARV     at address 0000:0000", 0x07);
    put(frame, 3, 0, "Hit any key to return to system", 0x07);
    // A blank on background 1 is visible, so row 5 counts as showing although it has no glyph.
    put(frame, 5, 70, " ", 0x10);  // a blue blank shows
    const std::string text = term::finalScreenText(frame, ColourTier::Palette16, GlyphSet::Unicode);
    // Rows 0 to 5 are kept, giving six newlines, and the blank rows after row 5 are dropped.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    VirtualTerminal terminal(10, 80);
    terminal.write(text);
    // Row 0 is blank yet kept, because later rows show.
    EXPECT_EQ(rowText(terminal, 0), U"");
    EXPECT_EQ(rowText(terminal, 3), U"Hit any key to return to system");
    // In the 16-colour tier the blue background becomes terminal index 4.
    EXPECT_EQ(terminal.cell(5, 70).background.index, 4);
}

TEST(FinalScreen, AnEmptyScreenPrintsNothing) {
    EXPECT_EQ(term::finalScreenText(blankFrame(), ColourTier::TrueColour, GlyphSet::Unicode), "");
}

TEST(ScreenPlacement, CentredWhenLargerAndRefusedWhenSmaller) {
    EXPECT_TRUE(term::placeScreen(25, 80).fits);
    EXPECT_EQ(term::placeScreen(25, 80).top, 0);
    const term::Placement larger = term::placeScreen(40, 101);
    EXPECT_TRUE(larger.fits);
    // 40 rows less 25 leaves 15, halved down to 7; 101 columns less 80 leaves 21, halved down to
    // 10.
    EXPECT_EQ(larger.top, 7);
    EXPECT_EQ(larger.left, 10);
    // One row or one column short is enough to refuse.
    EXPECT_FALSE(term::placeScreen(25, 79).fits);
    EXPECT_FALSE(term::placeScreen(24, 200).fits);
}

TEST(ScreenPlacement, TheNoticeNamesBothSizesAndFitsNarrowTerminals) {
    // Sizes go down to 3 by 12, where the notice still has to fit after wrapping.
    for (auto [rows, columns] : {std::pair{25, 79}, std::pair{10, 30}, std::pair{3, 12}}) {
        VirtualTerminal terminal(rows, columns);
        terminal.write(term::sizeNotice(rows, columns, true));
        // The rows' words joined by single blanks, as the notice reads.
        std::u32string all;
        for (int row = 0; row < rows; ++row) {
            for (char32_t c : rowText(terminal, row) + U" ") {
                // Joining rows with a blank and collapsing runs of blanks lets words wrapped
                // across rows be searched as one line.
                if (c != U' ' || (!all.empty() && all.back() != U' ')) all += c;
            }
        }
        const std::u32string size = U"this one is ";
        SCOPED_TRACE(::testing::Message() << columns << " x " << rows);
        // Both sizes are looked for only from 3 rows and 30 columns; smaller notices need only
        // carry the name.
        if (rows >= 3 && columns >= 30) {
            EXPECT_NE(all.find(U"at least 80 x 25"), std::u32string::npos);
            const std::string wanted = std::to_string(columns) + " x " + std::to_string(rows);
            EXPECT_NE(all.find(std::u32string(wanted.begin(), wanted.end())), std::u32string::npos);
        }
        EXPECT_NE(all.find(U"Taravelle"), std::u32string::npos);
    }
    // E2h leads every three-byte UTF-8 sequence from U+2000 to U+2FFF, so its absence shows no
    // such glyph is sent when the flag is false.
    EXPECT_EQ(term::sizeNotice(25, 79, false).find('\xE2'), std::string::npos)
        << "ASCII outside UTF-8";
}

}  // namespace
