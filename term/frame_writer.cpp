/*
 * Compares the screen as the terminal should show it with a shadow of what it already shows, then
 * emits only the difference. present turns the frame into shown cells and first sends the row
 * moves it detects as terminal scrolls, applying them to the shadow too. It then gathers the
 * changed cells into runs, which appendRun writes using cursor moves, erases and repeats.
 * WriteState carries the pen, character set and cursor through one frame's output, and every frame
 * starts with it unknown. appendCell and appendEndOfCells also serve text written outside any
 * frame.
 */
#include "term/frame_writer.h"

#include "term/cell_look.h"
#include "term/cp437_glyphs.h"

namespace term {
namespace {

constexpr int kRows = pc::ScreenFrame::kRows;
constexpr int kColumns = pc::ScreenFrame::kColumns;

constexpr std::string_view kBeginSynchronized = "\x1b[?2026h";
constexpr std::string_view kEndSynchronized = "\x1b[?2026l";
constexpr std::string_view kSelectLineDrawing = "\x1b(0";
constexpr std::string_view kSelectAscii = "\x1b(B";
// Left and right margins on (DECLRMM), then off again with the margins reset.
constexpr std::string_view kMarginsOn = "\x1b[?69h";
constexpr std::string_view kMarginsOff = "\x1b[s\x1b[?69l";
constexpr std::string_view kWholeScreenRegion = "\x1b[r";

// Unchanged cells up to this many between two changed ones are sent again
// rather than paying for a new cursor position.
constexpr int kLargestGapResent = 4;

// A blank shows only its background, so any foreground will do.
bool drawsWithCurrentPen(const ShownCell& cell, const std::optional<Pen>& pen) {
    if (!pen) return false;
    // An underlined blank shows its underline, so it needs the whole pen to match.
    if (cell.character != ' ' || cell.pen.underline) return *pen == cell.pen;
    return pen->background == cell.pen.background && pen->reverse == cell.pen.reverse &&
           !pen->underline;
}

// Sends a pen change only when the current pen would draw the cell differently, then records the
// new pen.
void usePenFor(std::string& out, const ShownCell& cell, ColourTier tier, WriteState& state) {
    if (drawsWithCurrentPen(cell, state.pen)) return;
    appendPenChange(out, state.pen, cell.pen, tier);
    state.pen = cell.pen;
}

// An erase leaves the pen's background and nothing else.
bool erasable(const ShownCell& cell) {
    return cell.character == ' ' && !cell.pen.underline && !cell.pen.reverse;
}

// Only a plain ASCII character is repeated: some terminals that declare REP
// (tmux among them) repeat nothing after a UTF-8 character or in the
// line-drawing set.
bool repeatable(const ShownCell& cell, GlyphSet glyphs) {
    // The character repeats only when its UTF-8 form is a single byte.
    if (glyphs == GlyphSet::Unicode) return cp437Utf8(cell.character).size() == 1;
    if (glyphs == GlyphSet::Cp437) return cell.character >= 0x20 && cell.character < 0x7F;
    return !cp437Ascii(cell.character).lineDrawing;
}

// Converts 0-based positions to 1-based numbers: rows 0 to 24 with 'r' give ESC[1;25r.
void appendRegion(std::string& out, int first, int last, char final) {
    out += "\x1b[";
    out += std::to_string(first + 1);
    out += ';';
    out += std::to_string(last + 1);
    out += final;
}

}  // namespace

void appendCell(std::string& out, const ShownCell& cell, ColourTier tier, GlyphSet glyphs,
                WriteState& state) {
    usePenFor(out, cell, tier, state);
    if (glyphs == GlyphSet::Unicode) {
        out += cp437Utf8(cell.character);
        return;
    }
    if (glyphs == GlyphSet::Cp437) {
        out += cp437Byte(cell.character);
        return;
    }
    const AsciiGlyph glyph = cp437Ascii(cell.character);
    // The set is switched only when it changes, so a stretch of line-drawing cells costs a single
    // switch.
    if (glyph.lineDrawing != state.lineDrawing) {
        out += glyph.lineDrawing ? kSelectLineDrawing : kSelectAscii;
        state.lineDrawing = glyph.lineDrawing;
    }
    out += glyph.character;
}

void appendEndOfCells(std::string& out, WriteState& state) {
    // Leaves the ASCII set selected, so text written after this output is not drawn as line
    // drawing.
    if (state.lineDrawing) out += kSelectAscii;
    state.lineDrawing = false;
}

FrameWriter::FrameWriter(ColourTier tier, GlyphSet glyphs, TerminalAbilities abilities)
    : tier_(tier), glyphs_(glyphs), abilities_(abilities) {
    // Margins are used only once the terminal has said it keeps them.
    abilities_.leftRightMargins = false;
    forget();
}

void FrameWriter::placeAt(int top, int left) {
    top_ = top;
    left_ = left;
    // Changed offsets leave the shadow's positions meaningless, so every cell is resent.
    forget();
}

void FrameWriter::forget() { shadow_.fill(kUnknownCell); }

void FrameWriter::allowLeftRightMargins() { abilities_.leftRightMargins = true; }

ShownCells FrameWriter::shownCells(const pc::ScreenFrame& frame, bool blinkOn) const {
    ShownCells cells;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index] = shownCell(frame, frame.cells[index], tier_, blinkOn);
    }
    return cells;
}

bool FrameWriter::canScroll() const {
    // A scroll needs a scroll region and either scroll-up/down or insert/delete lines.
    return abilities_.scrollRegion && (abilities_.scrollLines || abilities_.insertDeleteLines);
}

void FrameWriter::appendScroll(std::string& out, const ScrollRegion& region,
                               WriteState& state) const {
    // Margins are set only when the region is narrower than the screen.
    const bool margins = region.left != 0 || region.right != kColumns - 1;
    if (margins) {
        out += kMarginsOn;
        appendRegion(out, left_ + region.left, left_ + region.right, 's');
    }
    appendRegion(out, top_ + region.top, top_ + region.bottom, 'r');
    // A positive count moves content up. For example, lines = -3 sends a count of 3 with T, or
    // with L after moving the cursor to the region's top-left.
    const int count = region.lines > 0 ? region.lines : -region.lines;
    if (abilities_.scrollLines) {
        appendCsiCount(out, count, region.lines > 0 ? 'S' : 'T');
    } else {
        // Lines deleted at the region's top pull the rest up; inserted, push it down.
        appendCursorMove(out, std::nullopt, {top_ + region.top, left_ + region.left}, abilities_);
        appendCsiCount(out, count, region.lines > 0 ? 'M' : 'L');
    }
    out += kWholeScreenRegion;  // which also puts the cursor home
    if (margins) out += kMarginsOff;
    // The cursor has moved, so the next run starts from an unknown position.
    state.cursor.reset();
}

int FrameWriter::repeatedCells(const ShownCells& next, int row, int column, int last) const {
    const ShownCell& cell = next[row * kColumns + column];
    int count = 1;
    while (column + count <= last && next[row * kColumns + column + count] == cell) ++count;
    return count;
}

void FrameWriter::appendRun(std::string& out, const ShownCells& next, int row, int first, int last,
                            WriteState& state) const {
    const int terminalRow = top_ + row;
    // Writing the screen's last column may leave the cursor there or past
    // it, depending on the terminal's width: it is not known afterwards.
    const auto cursorAfter = [&](int column) {
        if (column + 1 < kColumns) {
            state.cursor = CursorPosition{terminalRow, left_ + column + 1};
        } else {
            state.cursor.reset();
        }
    };
    appendCursorMove(out, state.cursor, {terminalRow, left_ + first}, abilities_);
    int column = first;
    while (column <= last) {
        const ShownCell& cell = next[row * kColumns + column];
        const int same = repeatedCells(next, row, column, last);
        // Erase is chosen only where REP cannot be used, because REP writes the character itself.
        if (same > 1 && abilities_.eraseCharacters && erasable(cell) &&
            !(abilities_.repeatCharacter && repeatable(cell, glyphs_))) {
            std::string erase;
            appendCsiCount(erase, same, 'X');
            // The erase leaves the cursor where it was: past it, a move.
            CursorPosition after{terminalRow, left_ + column};
            // If the run goes on past the erased cells, a move must carry the cursor beyond them,
            // and its bytes count against the erase.
            if (column + same <= last) {
                const CursorPosition past{terminalRow, left_ + column + same};
                appendCursorMove(erase, after, past, abilities_);
                after = past;
            }
            // The erase and any move together must be shorter than the cells written one byte
            // each. Five blanks as ESC[5X take 4 bytes and win; three blanks as ESC[3X do not.
            if (erase.size() < std::size_t(same)) {
                // The pen is set first, because the erase fills with the pen's background.
                usePenFor(out, cell, tier_, state);
                out += erase;
                column += same;
                state.cursor = after;
                continue;
            }
        }
        appendCell(out, cell, tier_, glyphs_, state);
        if (same > 1 && abilities_.repeatCharacter && repeatable(cell, glyphs_)) {
            std::string repeat;
            appendCsiCount(repeat, same - 1, 'b');
            // REP repeats the cell just written same-1 times, and only when that is shorter. Six
            // alike cells send ESC[5b, 4 bytes for 5 cells, while four alike cells send their
            // glyphs.
            if (repeat.size() < std::size_t(same - 1)) {
                out += repeat;
                column += same - 1;
            }
        }
        // column now points at the last cell written, so the cursor position follows from it.
        cursorAfter(column);
        ++column;
    }
}

void FrameWriter::present(const pc::ScreenFrame& frame, bool blinkOn, std::string& out) {
    const ShownCells next = shownCells(frame, blinkOn);
    // Nothing is appended, not even the synchronized markers, when the terminal already shows this
    // frame.
    if (next == shadow_) return;
    std::string body;
    WriteState state;  // the terminal's pen and cursor are not trusted across frames
    if (canScroll()) {
        for (const ScrollRegion& region : findScrolls(shadow_, next, abilities_.leftRightMargins)) {
            appendScroll(body, region, state);
            // The shadow is scrolled as well, so the cell comparison below sees what the terminal
            // shows after the scroll.
            applyScroll(shadow_, region);
        }
    }
    const auto changed = [&](int index) { return next[index] != shadow_[index]; };
    for (int row = 0; row < kRows; ++row) {
        const int rowStart = row * kColumns;
        int column = 0;
        while (column < kColumns) {
            if (!changed(rowStart + column)) {
                ++column;
                continue;
            }
            int lastChanged = column;
            // The run grows while the gap after the last changed cell is at most kLargestGapResent
            // cells. Changes at 10 and 15 share one run; changes at 10 and 16 make two.
            for (int scan = column + 1;
                 scan < kColumns && scan - lastChanged <= kLargestGapResent + 1; ++scan) {
                if (changed(rowStart + scan)) lastChanged = scan;
            }
            appendRun(body, next, row, column, lastChanged, state);
            column = lastChanged + 1;
        }
    }
    // The ASCII set is restored inside the synchronized block.
    appendEndOfCells(body, state);
    out += kBeginSynchronized;
    out += body;
    out += kEndSynchronized;
    // The shadow takes it for granted that the caller sends all of out.
    shadow_ = next;
}

bool FrameWriter::blinkVisible(const pc::ScreenFrame& frame) const {
    for (const pc::ScreenFrame::Cell& cell : frame.cells) {
        // Only blinking cells are checked, each drawn in both phases; the first difference ends
        // the search.
        if (blinks(frame, cell.attribute) &&
            shownCell(frame, cell, tier_, true) != shownCell(frame, cell, tier_, false)) {
            return true;
        }
    }
    return false;
}

}  // namespace term
