#include "term/frame_writer.h"

#include "term/cell_look.h"
#include "term/cp437_glyphs.h"

namespace term {
namespace {

constexpr std::string_view kBeginSynchronized = "\x1b[?2026h";
constexpr std::string_view kEndSynchronized = "\x1b[?2026l";
constexpr std::string_view kSelectLineDrawing = "\x1b(0";
constexpr std::string_view kSelectAscii = "\x1b(B";

// Unchanged cells up to this many between two changed ones are sent again
// rather than paying for a new cursor position.
constexpr int kLargestGapResent = 4;

void appendCursorPosition(std::string& out, int row, int column) {
    out += "\x1b[";
    out += std::to_string(row + 1);
    out += ';';
    out += std::to_string(column + 1);
    out += 'H';
}

// A blank shows only its background, so any foreground will do.
bool drawsWithCurrentPen(const ShownCell& cell, const std::optional<Pen>& pen) {
    if (!pen) return false;
    if (cell.character != ' ' || cell.pen.underline) return *pen == cell.pen;
    return pen->background == cell.pen.background && pen->reverse == cell.pen.reverse &&
           !pen->underline;
}

}  // namespace

void appendCell(std::string& out, const ShownCell& cell, ColourTier tier, GlyphSet glyphs,
                WriteState& state) {
    if (!drawsWithCurrentPen(cell, state.pen)) {
        appendPenChange(out, state.pen, cell.pen, tier);
        state.pen = cell.pen;
    }
    if (glyphs == GlyphSet::Unicode) {
        out += cp437Utf8(cell.character);
        return;
    }
    const AsciiGlyph glyph = cp437Ascii(cell.character);
    if (glyph.lineDrawing != state.lineDrawing) {
        out += glyph.lineDrawing ? kSelectLineDrawing : kSelectAscii;
        state.lineDrawing = glyph.lineDrawing;
    }
    out += glyph.character;
}

void appendEndOfCells(std::string& out, WriteState& state) {
    if (state.lineDrawing) out += kSelectAscii;
    state.lineDrawing = false;
}

FrameWriter::FrameWriter(ColourTier tier, GlyphSet glyphs) : tier_(tier), glyphs_(glyphs) {}

void FrameWriter::placeAt(int top, int left) {
    top_ = top;
    left_ = left;
    forget();
}

void FrameWriter::forget() { shadowValid_ = false; }

FrameWriter::Cells FrameWriter::shownCells(const pc::ScreenFrame& frame, bool blinkOn) const {
    Cells cells;
    for (int index = 0; index < kCells; ++index) {
        cells[index] = shownCell(frame, frame.cells[index], tier_, blinkOn);
    }
    return cells;
}

bool FrameWriter::changed(const Cells& next, int index) const {
    return !shadowValid_ || next[index] != shadow_[index];
}

void FrameWriter::appendRun(std::string& out, const Cells& next, int row, int first, int last,
                            WriteState& state) const {
    appendCursorPosition(out, top_ + row, left_ + first);
    for (int column = first; column <= last; ++column) {
        appendCell(out, next[row * pc::ScreenFrame::kColumns + column], tier_, glyphs_, state);
    }
}

void FrameWriter::present(const pc::ScreenFrame& frame, bool blinkOn, std::string& out) {
    const Cells next = shownCells(frame, blinkOn);
    std::string body;
    WriteState state;  // the terminal's pen is not trusted across frames
    for (int row = 0; row < pc::ScreenFrame::kRows; ++row) {
        const int rowStart = row * pc::ScreenFrame::kColumns;
        int column = 0;
        while (column < pc::ScreenFrame::kColumns) {
            if (!changed(next, rowStart + column)) {
                ++column;
                continue;
            }
            int lastChanged = column;
            for (int scan = column + 1;
                 scan < pc::ScreenFrame::kColumns && scan - lastChanged <= kLargestGapResent + 1;
                 ++scan) {
                if (changed(next, rowStart + scan)) lastChanged = scan;
            }
            appendRun(body, next, row, column, lastChanged, state);
            column = lastChanged + 1;
        }
    }
    if (body.empty()) return;
    appendEndOfCells(body, state);
    out += kBeginSynchronized;
    out += body;
    out += kEndSynchronized;
    shadow_ = next;
    shadowValid_ = true;
}

bool FrameWriter::blinkVisible(const pc::ScreenFrame& frame) const {
    for (const pc::ScreenFrame::Cell& cell : frame.cells) {
        if (blinks(frame, cell.attribute) &&
            shownCell(frame, cell, tier_, true) != shownCell(frame, cell, tier_, false)) {
            return true;
        }
    }
    return false;
}

}  // namespace term
