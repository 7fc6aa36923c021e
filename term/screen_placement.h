#pragma once
// Where the 80 x 25 screen sits in a terminal of any size: centred in a
// larger one; a smaller one gets a notice instead until it is resized.
#include <string>

namespace term {

struct Placement {
    bool fits = false;
    int top = 0;   // 0-based terminal row of the screen's first row
    int left = 0;  // 0-based terminal column of its first column
};

Placement placeScreen(int rows, int columns);

// The notice for a terminal too small for the screen, as the bytes that
// clear it and show the notice, wrapped to its width and centred.
std::string sizeNotice(int rows, int columns, bool utf8);

}  // namespace term
