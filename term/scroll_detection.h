#pragma once
// Finds where the new screen is the shown one moved up or down, so that the
// terminal can scroll what it shows instead of being sent those rows again.
// Rows (or, with left and right margins, strips of columns) are compared
// by hash and then cell by cell, whatever moved them: a BIOS scroll, the
// console, or a program copying rows itself.
#include <cstdint>
#include <vector>

#include "term/shown_cell.h"

namespace term {

struct ScrollRegion {
    int top = 0;  // 0-based rows and columns of the screen, inclusive
    int bottom = 0;
    int left = 0;
    int right = pc::ScreenFrame::kColumns - 1;
    int lines = 0;  // up by this many when positive, down when negative
    bool operator==(const ScrollRegion&) const = default;
};

// The scrolls that, done one after the other, bring the most of `next`
// onto the terminal showing `shown`, best first; none when none pays. With
// `strips`, regions narrower than the screen are found too.
std::vector<ScrollRegion> findScrolls(const ShownCells& shown, const ShownCells& next, bool strips);

// What the terminal shows after the scroll: the opened rows are unknown.
void applyScroll(ShownCells& shown, const ScrollRegion& region);

}  // namespace term
