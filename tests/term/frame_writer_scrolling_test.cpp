// The frame writer with the terminal's own scrolling, repeats, erases and
// relative cursor moves: replayed into libvterm, its output must leave the
// emulated screen cell for cell, whatever the terminal offers, and the
// scroll must actually be used where it can be.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frame_checks.h"
#include "term/cp437_glyphs.h"
#include "term/frame_writer.h"
#include "term/terminal_abilities.h"
#include "replay/virtual_terminal.h"

namespace {

using term::ColourTier;
using term::FrameWriter;
using term::GlyphSet;
using term::TerminalAbilities;
using term_testing::VirtualTerminal;
using namespace term_testing::frame_checks;

// One terminal profile the tests run under. The margins flag is not part of TerminalAbilities:
// writerFor turns it into allowLeftRightMargins.
struct Abilities {
    const char* name;
    TerminalAbilities abilities;
    bool margins;  // the terminal answered that it keeps left and right margins
};

// Starts from a default TerminalAbilities, the profile the table calls nothing but absolute
// positions, and adds a scroll region with line insert and delete.
TerminalAbilities scrollWithInsertDelete() {
    TerminalAbilities a;
    a.scrollRegion = a.insertDeleteLines = true;
    return a;
}

// Same start, adding character erase, relative cursor moves, carriage return and backspace, but no
// scrolling.
TerminalAbilities eraseAndMoves() {
    TerminalAbilities a;
    a.eraseCharacters = a.relativeMoves = a.carriageReturn = a.backspace = true;
    return a;
}

// Every test below loops over these five profiles. Only the first enables left and right margins,
// so only there can the terminal scroll a column-limited window.
const Abilities kAbilities[] = {
    {"everything, margins", TerminalAbilities::all(), true},
    {"everything but margins", TerminalAbilities::all(), false},
    {"csr with il and dl only", scrollWithInsertDelete(), false},
    {"ech and relative moves, no scrolling", eraseAndMoves(), false},
    {"nothing but absolute positions", TerminalAbilities{}, false},
};

// Glyphs are Unicode here, so only the abilities and the tier vary.
FrameWriter writerFor(const Abilities& abilities, ColourTier tier = ColourTier::TrueColour) {
    FrameWriter writer(tier, GlyphSet::Unicode, abilities.abilities);
    if (abilities.margins) writer.allowLeftRightMargins();
    return writer;
}

// A BIOS scroll of a window: rows move by `lines` (up when positive) and
// the opened rows are blanked in `fill`.
void scrollWindow(pc::ScreenFrame& frame, int top, int bottom, int left, int right, int lines,
                  std::uint8_t fill) {
    // Sources are read from the copy, so rows already overwritten in this pass are never read
    // again.
    const pc::ScreenFrame before = frame;
    for (int row = top; row <= bottom; ++row) {
        const int source = row + lines;
        for (int column = left; column <= right; ++column) {
            cellAt(frame, row, column) = source >= top && source <= bottom
                                             ? before.cells[source * kColumns + column]
                                             : pc::ScreenFrame::Cell{' ', fill};
        }
    }
}

// What a fresh terminal shows after the frame is sent whole.
void expectLikeAFullRedraw(const VirtualTerminal& terminal, const pc::ScreenFrame& frame,
                           int top = 0, int left = 0) {
    // The reference writer gets no abilities argument and no earlier frame, and it is placed at
    // the same offset.
    FrameWriter fresh(ColourTier::TrueColour, GlyphSet::Unicode);
    fresh.placeAt(top, left);
    std::string whole;
    fresh.present(frame, true, whole);
    VirtualTerminal redrawn(terminal.rows(), terminal.columns());
    redrawn.write(whole);
    expectSameTerminal(terminal, redrawn);
    // Besides matching the redraw, the terminal must show what the frame's attributes mean, in
    // true colour with blink in its on phase.
    expectScreenShows(terminal, frame, ColourTier::TrueColour, true, top, left);
}

struct ScrollCase {
    const char* name;
    int top, bottom, left, right, lines;
    // Set when the window does not span all 80 columns, so the terminal can scroll it only with
    // left and right margins.
    bool needsMargins;
};

const ScrollCase kScrollCases[] = {
    {"whole screen up one", 0, 24, 0, 79, 1, false},
    {"whole screen down one", 0, 24, 0, 79, -1, false},
    {"whole screen up three", 0, 24, 0, 79, 3, false},
    {"reader window up one", 5, 16, 0, 79, 1, false},
    {"reader window down one", 5, 16, 0, 79, -1, false},
    {"bottom rows down two", 13, 24, 0, 79, -2, false},
    {"strip down one", 0, 24, 20, 39, -1, true},
    {"strip up one", 0, 24, 40, 59, 1, true},
};

TEST(FrameWriterScrolling, EveryScrollEndsOnTheEmulatedScreen) {
    for (const Abilities& abilities : kAbilities) {
        for (const ScrollCase& scroll : kScrollCases) {
            SCOPED_TRACE(::testing::Message() << abilities.name << ", " << scroll.name);
            // Each case starts a new writer and terminal from the same frame, so cases do not
            // affect one another.
            pc::ScreenFrame frame = mixedFrame(11);
            FrameWriter writer = writerFor(abilities);
            VirtualTerminal terminal(kRows, kColumns);
            std::string out;
            writer.present(frame, true, out);
            terminal.write(out);

            scrollWindow(frame, scroll.top, scroll.bottom, scroll.left, scroll.right, scroll.lines,
                         0x17);
            // Column 70 lies outside both strip windows, so no column-limited scroll carries this
            // change.
            cellAt(frame, 2, 70) = {'#', 0x4E};  // a change elsewhere in the same frame
            out.clear();
            writer.present(frame, true, out);
            terminal.write(out);
            expectLikeAFullRedraw(terminal, frame);

            // The size baseline: a writer without abilities first sees the same starting frame,
            // then its output is cleared so only the update is measured.
            FrameWriter plain(ColourTier::TrueColour, GlyphSet::Unicode);
            std::string unscrolled;
            plain.present(mixedFrame(11), true, unscrolled);
            unscrolled.clear();
            plain.present(frame, true, unscrolled);
            // A scroll is expected only with a scroll region, and for strip cases only when
            // margins are enabled. Then the output must be under a third of the baseline.
            const bool canScroll =
                abilities.abilities.scrollRegion && (!scroll.needsMargins || abilities.margins);
            if (canScroll) {
                EXPECT_LT(out.size() * 3, unscrolled.size())
                    << "the terminal's scroll was not used";
            }
            // Stop at the first failing combination rather than repeat the failure across all
            // forty combinations.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(FrameWriterScrolling, ACentredScreenScrollsOnlyItsOwnRows) {
    const Abilities& everything = kAbilities[0];
    // The 25 by 80 screen placed at (3, 5) takes rows 3 to 27 and columns 5 to 84 of this 31 by 90
    // terminal.
    VirtualTerminal terminal(31, 90);
    // The 1-based positions 31;90 and 1;1 are cells (30, 89) and (0, 0).
    terminal.write("\x1b[31;90Hx\x1b[1;1Hy");  // the terminal's own cells outside the screen
    pc::ScreenFrame frame = mixedFrame(12);
    FrameWriter writer = writerFor(everything);
    writer.placeAt(3, 5);
    std::string out;
    writer.present(frame, true, out);
    // The cases apply one after another to the same frame, and out is never cleared, so all
    // presents are replayed at once after the loop.
    for (const ScrollCase& scroll : kScrollCases) {
        SCOPED_TRACE(scroll.name);
        scrollWindow(frame, scroll.top, scroll.bottom, scroll.left, scroll.right, scroll.lines,
                     0x20);
        writer.present(frame, true, out);
    }
    terminal.write(out);
    expectScreenShows(terminal, frame, ColourTier::TrueColour, true, 3, 5);
    // These cells lie outside the screen. They keep their text only if every scroll stayed within
    // the screen's rows and columns.
    EXPECT_EQ(terminal.cell(30, 89).text, U"x");
    EXPECT_EQ(terminal.cell(0, 0).text, U"y");
}

// The curtain: four strips of twenty columns, alternately down and up, a
// row a pass, several passes between some frames.
TEST(FrameWriterScrolling, TheCurtainInStripsEndsOnTheEmulatedScreen) {
    for (const Abilities& abilities : kAbilities) {
        SCOPED_TRACE(abilities.name);
        pc::ScreenFrame frame = mixedFrame(13);
        FrameWriter writer = writerFor(abilities);
        VirtualTerminal terminal(kRows, kColumns);
        std::string out;
        writer.present(frame, true, out);
        terminal.write(out);
        std::size_t curtainBytes = 0;
        for (int pass = 0; pass < kRows; ++pass) {
            for (int strip = 0; strip < 4; ++strip) {
                // Strips 0 and 2 move down a row (lines -1) and strips 1 and 3 move up a row, each
                // filled with attribute 0x07.
                scrollWindow(frame, 0, 24, strip * 20, strip * 20 + 19, strip % 2 ? 1 : -1, 0x07);
            }
            // Passes 1, 4, 7 and so on send nothing, so the next frame carries two rows of shift
            // in each strip.
            if (pass % 3 == 1) continue;  // two passes in one frame
            out.clear();
            writer.present(frame, true, out);
            curtainBytes += out.size();
            terminal.write(out);
            expectLikeAFullRedraw(terminal, frame);
            if (::testing::Test::HasFailure()) return;
        }
        // The byte bound applies only to the profile with margins, where the terminal can scroll
        // each strip itself.
        if (abilities.margins) {
            EXPECT_LT(curtainBytes, 20'000u);
        }
    }
}

// Random scrolls, runs of one character, blank runs and scattered cells,
// one frame after another: the terminal always ends like a full redraw.
TEST(FrameWriterScrolling, RandomJourneysEndLikeAFullRedraw) {
    for (const Abilities& abilities : kAbilities) {
        for (ColourTier tier : {ColourTier::TrueColour, ColourTier::Palette16}) {
            SCOPED_TRACE(::testing::Message() << abilities.name << ", tier " << int(tier));
            std::mt19937 random(21);
            pc::ScreenFrame frame = mixedFrame(14);
            FrameWriter writer = writerFor(abilities, tier);
            VirtualTerminal terminal(kRows, kColumns);
            for (int step = 0; step < 40; ++step) {
                // Kind 0 scrolls a window, kind 1 writes a run of one cell, and kinds 2 and 3
                // change scattered cells.
                const int kind = int(random() % 4);
                if (kind == 0) {
                    const int top = int(random() % 20);
                    // Bottom stays within row 24 and at least two rows below top. With top 19,
                    // bottom is 21 plus 0 to 3.
                    const int bottom = top + 2 + int(random() % (kRows - top - 2));
                    // One time in three the window starts at a column from 0 to 59 and ends after
                    // it, at 79 at most. Otherwise it spans the full width.
                    const int left = int(random() % 3) == 0 ? int(random() % 60) : 0;
                    const int right = left == 0 ? 79 : left + 1 + int(random() % (79 - left));
                    const int height = bottom - top + 1;
                    // The shift is 1 to height - 1 rows either way, so at least one row of content
                    // moves inside the window.
                    int lines = 1 + int(random() % (height - 1));
                    if (random() % 2) lines = -lines;
                    // Attributes here and in the other kinds keep bit 7 clear.
                    scrollWindow(frame, top, bottom, left, right, lines,
                                 std::uint8_t(random() & 0x7F));
                } else if (kind == 1) {
                    const int row = int(random() % kRows);
                    const int first = int(random() % 70);
                    // A third of the runs are spaces; the rest use one of the four codes from
                    // 0xC4. A run covers up to 40 cells and stops at column 79.
                    const pc::ScreenFrame::Cell fill{
                        std::uint8_t(random() % 3 == 0 ? ' ' : 0xC4 + random() % 4),
                        std::uint8_t(random() & 0x7F)};
                    for (int column = first; column < kColumns && column < first + 40; ++column)
                        cellAt(frame, row, column) = fill;
                } else {
                    for (int n = 0; n < 6; ++n) {
                        frame.cells[random() % frame.cells.size()] = {
                            std::uint8_t(random()), std::uint8_t(random() & 0x7F)};
                    }
                }
                std::string out;
                writer.present(frame, true, out);
                terminal.write(out);
                SCOPED_TRACE(::testing::Message() << "after step " << step);
                // The reference has the same tier but no abilities argument.
                FrameWriter fresh(tier, GlyphSet::Unicode);
                std::string whole;
                fresh.present(frame, true, whole);
                VirtualTerminal redrawn(kRows, kColumns);
                redrawn.write(whole);
                expectSameTerminal(terminal, redrawn);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST(FrameWriterScrolling, RunsOfBlanksAreRepeatedOrErasedAndOtherGlyphsSent) {
    pc::ScreenFrame frame = vgaFrame();
    for (int column = 0; column < kColumns; ++column) {
        cellAt(frame, 3, column) = {0xCD, 0x1F};  // a double line across
        cellAt(frame, 4, column) = {' ', 0x40};   // a red bar
    }
    // The last cell of the bar holds a glyph, so the bar is 79 blank cells followed by one that
    // must be printed.
    cellAt(frame, 4, 79) = {'!', 0x4F};
    // Each writer first sends a plain VGA frame. Only the output for the change to `frame` is
    // returned and measured.
    const auto changes = [&frame](FrameWriter& writer, VirtualTerminal& terminal) {
        std::string out;
        writer.present(vgaFrame(), true, out);
        terminal.write(out);
        out.clear();
        writer.present(frame, true, out);
        terminal.write(out);
        return out;
    };
    VirtualTerminal plainTerminal(kRows, kColumns);
    FrameWriter plain(ColourTier::TrueColour, GlyphSet::Unicode);
    // Byte count from a writer built without abilities: a profile that can repeat or erase
    // characters must beat it by more than 60 bytes.
    const std::size_t plainBytes = changes(plain, plainTerminal).size();
    for (const Abilities& abilities : kAbilities) {
        SCOPED_TRACE(abilities.name);
        FrameWriter writer = writerFor(abilities);
        VirtualTerminal terminal(kRows, kColumns);
        const std::string out = changes(writer, terminal);
        expectLikeAFullRedraw(terminal, frame);
        if (abilities.abilities.repeatCharacter || abilities.abilities.eraseCharacters) {
            EXPECT_LT(out.size() + 60, plainBytes) << "the bar is neither repeated nor erased";
        }
        // Terminals that declare REP do not all repeat a UTF-8 character.
        const std::string line =
            std::string(term::cp437Utf8(0xCD)) + std::string(term::cp437Utf8(0xCD));
        // Two adjacent double-line glyphs in the output show that row 3 was sent as characters,
        // not through a repeat.
        EXPECT_NE(out.find(line), std::string::npos) << "the line is sent as it is";
    }
}

}  // namespace
