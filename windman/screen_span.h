#pragma once
// Writing a run of cells on one row of the 80 x 25 screen through FastPrint,
// cut to the part that lies on the screen, so a window that reaches past an
// edge loses its outer cells instead of running on into the next row.
#include <cstdint>
#include <functional>

namespace windman {

struct VideoTarget {
    std::int16_t page = 0;
    std::int16_t directWrite = 0;
};

// The run starts at `column` and is `length` cells long; cell k (from 0)
// shows character cellAt(k). Nothing is written for a row off the screen.
void printOnScreen(int row, int column, int length, const std::function<std::uint8_t(int)>& cellAt,
                   std::int16_t attribute, const VideoTarget& target);

struct RowSpan {
    int first;
    int last;  // below first when no row is on the screen
};

// The rows of first..last that lie on the screen.
RowSpan rowsOnScreen(int first, int last);

}  // namespace windman
