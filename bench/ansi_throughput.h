#pragma once
// The ANSI engine's throughput into a full 80 x 25 window, beside libvterm's
// on the same bytes in the same run.
#include <filesystem>

#include "bench/figures.h"

namespace bench {

void measureAnsiThroughput(const std::filesystem::path& sourceDir, Figures& figures);

}  // namespace bench
