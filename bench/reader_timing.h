#pragma once
// The real reader on a pseudo-terminal: start-up, key to screen, idle CPU,
// peak memory, and the pace of its animations beside the emulated clock.
#include <filesystem>

#include "bench/figures.h"

namespace bench {

void measureReader(const std::filesystem::path& binary, const std::filesystem::path& sourceDir,
                   Figures& figures);

}  // namespace bench
