#pragma once
// Bytes the terminal front-end writes for the reader's typical screens: one
// highlight move in the main menu, a full repaint, the curtain; beside a
// naive full redraw of every cell.
#include "bench/figures.h"

namespace bench {

void measureTerminalOutput(Figures& figures);

}  // namespace bench
