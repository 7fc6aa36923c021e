#pragma once
// Finding and loading the last section of a 100 MB issue data file.
#include "bench/figures.h"

namespace bench {

void measureSectionLoader(Figures& figures);

}  // namespace bench
