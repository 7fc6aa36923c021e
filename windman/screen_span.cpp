/*
 * Clips a run of cells to the 80 x 25 screen before handing it to FastPrint, and a range of rows
 * to the screen's rows.
 */
#include "windman/screen_span.h"

#include <algorithm>
#include <string>

#include "windman/screen_size.h"
#include "windman/video_text.h"

namespace windman {

void printOnScreen(int row, int column, int length, const std::function<std::uint8_t(int)>& cellAt,
                   std::int16_t attribute, const VideoTarget& target) {
    if (row < 1 || row > kScreenRows) return;
    const int firstColumn = std::max(column, 1);
    const int lastColumn = std::min(column + length - 1, kScreenColumns);
    if (firstColumn > lastColumn) return;
    std::string text;
    text.reserve(std::size_t(lastColumn - firstColumn + 1));
    for (int onScreen = firstColumn; onScreen <= lastColumn; ++onScreen) {
        // cellAt is indexed from the run's own start: with column -2, screen column 1 shows cell
        // 3, so the clipped cells are skipped rather than shifted.
        text += static_cast<char>(cellAt(onScreen - column));
    }
    FastPrint(text, std::int16_t(row), std::int16_t(firstColumn), attribute, target.page,
              target.directWrite);
}

RowSpan rowsOnScreen(int first, int last) {
    return {std::max(first, 1), std::min(last, kScreenRows)};
}

}  // namespace windman
