#pragma once
// Bytes the real reader sends to terminals of different abilities on a
// journey through the bundled issue: start-up to the main menu, a line of
// article scroll, Esc from the article to its pop-up, the closing slide.
#include <filesystem>

#include "bench/figures.h"

namespace bench {

void measureJourneyOutput(const std::filesystem::path& binary,
                          const std::filesystem::path& sourceDir, Figures& figures);

}  // namespace bench
