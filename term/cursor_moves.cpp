/*
 * Builds the shortest escape sequence that moves the terminal cursor to a cell. The absolute
 * address is always a candidate. When the current position is known, a row move joined to a column
 * move competes with it, and only if both parts exist. Each part picks the shortest of the forms
 * the terminal's abilities allow. Ties keep the earlier candidate.
 */
#include "term/cursor_moves.h"

namespace term {
namespace {

std::string absolute(CursorPosition to) {
    // Home is shorter than any full address.
    if (to.row == 0 && to.column == 0) return "\x1b[H";
    // Terminal addresses are 1-based, so cell (0, 4) becomes ESC[1;5H.
    return "\x1b[" + std::to_string(to.row + 1) + ';' + std::to_string(to.column + 1) + 'H';
}

std::string csi(int count, char final) {
    std::string out;
    appendCsiCount(out, count, final);
    return out;
}

void keepShorter(std::optional<std::string>& best, std::string candidate) {
    if (!best || candidate.size() < best->size()) best = std::move(candidate);
}

// Moves within the row the cursor is on: "" when it is there already, none
// when the terminal has no move for it.
std::optional<std::string> columnMove(int from, int to, const TerminalAbilities& a) {
    if (from == to) return std::string();
    std::optional<std::string> best;
    if (to == 0 && a.carriageReturn) keepShorter(best, "\r");
    if (to == from - 1 && a.backspace) keepShorter(best, "\b");
    if (a.relativeMoves) keepShorter(best, to > from ? csi(to - from, 'C') : csi(from - to, 'D'));
    if (a.columnRowMoves) keepShorter(best, csi(to + 1, 'G'));
    return best;
}

std::optional<std::string> rowMove(int from, int to, const TerminalAbilities& a) {
    if (from == to) return std::string();
    std::optional<std::string> best;
    if (a.relativeMoves) keepShorter(best, to > from ? csi(to - from, 'B') : csi(from - to, 'A'));
    if (a.columnRowMoves) keepShorter(best, csi(to + 1, 'd'));
    return best;
}

}  // namespace

void appendCsiCount(std::string& out, int count, char final) {
    out += "\x1b[";
    if (count != 1) out += std::to_string(count);
    out += final;
}

void appendCursorMove(std::string& out, const std::optional<CursorPosition>& from,
                      CursorPosition to, const TerminalAbilities& abilities) {
    if (from && *from == to) return;
    std::optional<std::string> best = absolute(to);
    if (from) {
        const std::optional<std::string> rows = rowMove(from->row, to.row, abilities);
        const std::optional<std::string> columns = columnMove(from->column, to.column, abilities);
        // From (5, 10) to (5, 0), the rows part is empty and the columns part is "\r", which beats
        // ESC[6;1H.
        if (rows && columns) keepShorter(best, *rows + *columns);
    }
    out += *best;
}

}  // namespace term
