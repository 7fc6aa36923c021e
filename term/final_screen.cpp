/*
 * Writes a frame once as plain terminal text in the blink-on phase. Trailing cells that look like
 * a blank on black are trimmed from each row, and rows below the last one that shows anything are
 * dropped.
 */
#include "term/final_screen.h"

#include "term/shown_cell.h"

namespace term {

std::string finalScreenText(const pc::ScreenFrame& frame, ColourTier tier, GlyphSet glyphs) {
    // A cell shows nothing when it looks like a blank on black.
    const ShownCell empty = shownCell(frame, {' ', 0x00}, tier, true);
    const auto shown = [&](int row, int column) {
        return shownCell(frame, frame.at(row, column), tier, true);
    };
    const auto lastShowingColumn = [&](int row) {
        int last = -1;
        for (int column = 0; column < pc::ScreenFrame::kColumns; ++column) {
            if (shown(row, column) != empty) last = column;
        }
        return last;
    };
    int lastRow = -1;
    for (int row = 0; row < pc::ScreenFrame::kRows; ++row) {
        if (lastShowingColumn(row) >= 0) lastRow = row;
    }
    std::string out;
    // When no row shows anything, lastRow stays at -1 and the result is empty.
    for (int row = 0; row <= lastRow; ++row) {
        // Each row starts with an unknown pen, because the reset at the end of the previous row
        // discarded it.
        WriteState state;
        const int lastColumn = lastShowingColumn(row);
        for (int column = 0; column <= lastColumn; ++column) {
            appendCell(out, shown(row, column), tier, glyphs, state);
        }
        appendEndOfCells(out, state);
        out += "\x1b[0m\r\n";
    }
    return out;
}

}  // namespace term
