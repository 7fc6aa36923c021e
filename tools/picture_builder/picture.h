#pragma once
// An 80 x 25 text picture: cells row by row from the top, each a code page
// 437 character and an attribute byte.
#include <array>

#include "platform/screen_frame.h"

namespace picture_builder {

inline constexpr int kColumns = pc::ScreenFrame::kColumns;
inline constexpr int kRows = pc::ScreenFrame::kRows;

struct Picture {
    std::array<pc::ScreenFrame::Cell, kColumns * kRows> cells{};

    pc::ScreenFrame::Cell& at(int row, int column) { return cells[row * kColumns + column]; }
    const pc::ScreenFrame::Cell& at(int row, int column) const {
        return cells[row * kColumns + column];
    }
};

}  // namespace picture_builder
