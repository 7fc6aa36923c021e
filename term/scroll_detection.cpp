#include "term/scroll_detection.h"

#include <optional>

namespace term {
namespace {

constexpr int kRows = pc::ScreenFrame::kRows;
constexpr int kColumns = pc::ScreenFrame::kColumns;
// Scrolls looked for one after another in one frame.
constexpr int kMostScrolls = 4;
// The cells a scroll must save to pay for its own sequences.
constexpr int kScrollCostInCells = 12;
// Strips are found from columns that moved by at most this many rows.
constexpr int kLargestStripShift = 4;

const ShownCell& at(const ShownCells& cells, int row, int column) {
    return cells[row * kColumns + column];
}

std::uint64_t hashOf(const ShownCells& cells, int row, int left, int right) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (int column = left; column <= right; ++column) {
        const ShownCell& cell = at(cells, row, column);
        mix(cell.character);
        mix(cell.pen.foreground);
        mix(cell.pen.background);
        mix(unsigned(cell.pen.bright) | unsigned(cell.pen.underline) << 1 |
            unsigned(cell.pen.reverse) << 2 | unsigned(cell.pen.blink) << 3);
    }
    return hash;
}

struct Columns {
    int left;
    int right;
    int width() const { return right - left + 1; }
};

// One strip of columns, its rows hashed in both screens.
struct Strip {
    Columns columns;
    std::vector<std::uint64_t> shown;
    std::vector<std::uint64_t> next;

    Strip(const ShownCells& shownCells, const ShownCells& nextCells, Columns range)
        : columns(range), shown(kRows), next(kRows) {
        for (int row = 0; row < kRows; ++row) {
            shown[row] = hashOf(shownCells, row, range.left, range.right);
            next[row] = hashOf(nextCells, row, range.left, range.right);
        }
    }
};

bool sameSegment(const ShownCells& a, int rowA, const ShownCells& b, int rowB, Columns columns) {
    for (int column = columns.left; column <= columns.right; ++column) {
        if (at(a, rowA, column) != at(b, rowB, column)) return false;
    }
    return true;
}

int differingCells(const ShownCells& shown, const ShownCells& next, int row, Columns columns) {
    int count = 0;
    for (int column = columns.left; column <= columns.right; ++column) {
        count += at(shown, row, column) != at(next, row, column);
    }
    return count;
}

struct Candidate {
    ScrollRegion region;
    int saving = 0;  // cells not sent, less the opened rows' cells
};

// Whether row `row` of `next` is row `row + lines` of `shown`.
bool movedRow(const Strip& strip, const ShownCells& shown, const ShownCells& next, int row,
              int lines) {
    const int source = row + lines;
    if (source < 0 || source >= kRows) return false;
    return strip.next[row] == strip.shown[source] &&
           sameSegment(next, row, shown, source, strip.columns);
}

// The best region of the strip that scrolls by `lines`.
std::optional<Candidate> bestRegion(const Strip& strip, const ShownCells& shown,
                                    const ShownCells& next, int lines) {
    std::optional<Candidate> best;
    int row = 0;
    while (row < kRows) {
        if (!movedRow(strip, shown, next, row, lines)) {
            ++row;
            continue;
        }
        // A run of moved rows; the rows at its ends that were right already
        // gain nothing, so the region leaves them out.
        int first = row;
        int last = row;
        while (last + 1 < kRows && movedRow(strip, shown, next, last + 1, lines)) ++last;
        row = last + 1;
        while (first <= last && strip.next[first] == strip.shown[first]) ++first;
        while (last >= first && strip.next[last] == strip.shown[last]) --last;
        if (first > last) continue;
        int saved = 0;
        for (int r = first; r <= last; ++r) saved += differingCells(shown, next, r, strip.columns);
        Candidate candidate;
        candidate.region.left = strip.columns.left;
        candidate.region.right = strip.columns.right;
        candidate.region.lines = lines;
        // Up: rows first..last come from first+lines..last+lines, and the
        // last `lines` rows of the region open. Down: the first ones open.
        const int opened = lines > 0 ? lines : -lines;
        candidate.region.top = lines > 0 ? first : first + lines;
        candidate.region.bottom = lines > 0 ? last + lines : last;
        const int openedTop =
            lines > 0 ? candidate.region.bottom - opened + 1 : candidate.region.top;
        int openedCost = 0;
        for (int r = openedTop; r < openedTop + opened; ++r) {
            // A cell of an opened row that differed anyway costs nothing more.
            openedCost += strip.columns.width() - differingCells(shown, next, r, strip.columns);
        }
        candidate.saving = saved - openedCost - kScrollCostInCells;
        if (candidate.saving > 0 && (!best || candidate.saving > best->saving)) best = candidate;
    }
    return best;
}

std::optional<Candidate> bestInStrip(const ShownCells& shown, const ShownCells& next,
                                     Columns columns, int largestShift) {
    const Strip strip(shown, next, columns);
    std::optional<Candidate> best;
    for (int lines = -largestShift; lines <= largestShift; ++lines) {
        if (lines == 0) continue;
        const std::optional<Candidate> candidate = bestRegion(strip, shown, next, lines);
        if (candidate && (!best || candidate->saving > best->saving)) best = candidate;
    }
    return best;
}

// The rows a column moved by, judged by most of its changed cells.
int columnShift(const ShownCells& shown, const ShownCells& next, int column) {
    int bestLines = 0;
    int bestCount = 1;  // at least two cells must agree
    for (int lines = -kLargestStripShift; lines <= kLargestStripShift; ++lines) {
        if (lines == 0) continue;
        int count = 0;
        for (int row = 0; row < kRows; ++row) {
            const int source = row + lines;
            if (source < 0 || source >= kRows) continue;
            // A cell not known on the terminal says nothing of how its column moved.
            const ShownCell& wanted = at(next, row, column);
            const ShownCell& there = at(shown, row, column);
            count +=
                there != kUnknownCell && wanted != there && wanted == at(shown, source, column);
        }
        if (count > bestCount) {
            bestCount = count;
            bestLines = lines;
        }
    }
    return bestLines;
}

std::optional<Candidate> bestScroll(const ShownCells& shown, const ShownCells& next, bool strips) {
    std::optional<Candidate> best = bestInStrip(shown, next, Columns{0, kColumns - 1}, kRows - 1);
    if (!strips) return best;
    // Neighbouring columns that moved alike form a strip.
    int column = 0;
    while (column < kColumns) {
        const int lines = columnShift(shown, next, column);
        int right = column;
        while (right + 1 < kColumns && columnShift(shown, next, right + 1) == lines) ++right;
        if (lines != 0 && right - column + 1 < kColumns) {
            const std::optional<Candidate> candidate =
                bestInStrip(shown, next, Columns{column, right}, kLargestStripShift);
            if (candidate && (!best || candidate->saving > best->saving)) best = candidate;
        }
        column = right + 1;
    }
    return best;
}

}  // namespace

std::vector<ScrollRegion> findScrolls(const ShownCells& shown, const ShownCells& next,
                                      bool strips) {
    std::vector<ScrollRegion> scrolls;
    ShownCells scrolled = shown;
    for (int i = 0; i < kMostScrolls; ++i) {
        const std::optional<Candidate> best = bestScroll(scrolled, next, strips);
        if (!best) break;
        scrolls.push_back(best->region);
        applyScroll(scrolled, best->region);
    }
    return scrolls;
}

void applyScroll(ShownCells& shown, const ScrollRegion& region) {
    const int height = region.bottom - region.top + 1;
    const int lines = region.lines;
    const int count = lines > 0 ? lines : -lines;
    for (int step = 0; step < height; ++step) {
        // Up: copy from the top down; down: from the bottom up.
        const int row = lines > 0 ? region.top + step : region.bottom - step;
        const int source = row + lines;
        const bool opened = lines > 0 ? step >= height - count : step >= height - count;
        for (int column = region.left; column <= region.right; ++column) {
            shown[row * kColumns + column] =
                opened ? kUnknownCell : shown[source * kColumns + column];
        }
    }
}

}  // namespace term
