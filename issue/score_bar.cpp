#include "issue/score_bar.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/console.h"

namespace {

constexpr int kBarCells = 20;
constexpr char kFullBlock = '\xDB';
constexpr int kRow = 8;
constexpr int kColumn = 44;
constexpr int kForeground = 8;  // dark grey
constexpr int kBackground = 7;  // light grey

// Single precision, as the scores they are compared with.
constexpr std::array<float, kBarCells - 1> kThresholds = {
    0.95f, 0.90f, 0.85f, 0.80f, 0.75f, 0.70f, 0.65f, 0.60f, 0.55f, 0.50f,
    0.45f, 0.40f, 0.35f, 0.30f, 0.25f, 0.20f, 0.15f, 0.10f, 0.05f};

// The fixed bar texts, one for each number of blocks from 1 to 20.
const std::array<std::string, kBarCells>& barTexts() {
    static const std::array<std::string, kBarCells> texts = [] {
        std::array<std::string, kBarCells> made;
        for (int blocks = 1; blocks <= kBarCells; ++blocks) {
            made[blocks - 1] =
                std::string(blocks, kFullBlock) + std::string(kBarCells - blocks, ' ');
        }
        return made;
    }();
    return texts;
}

int blocksFor(float score) {
    // No threshold is above a NaN, which would make it the full bar.
    if (std::isnan(score)) return 1;
    int above = 0;
    for (float threshold : kThresholds) {
        if (score < threshold) ++above;
    }
    return kBarCells - above;
}

}  // namespace

void DrawScoreBar(const float& score) {
    pc::consoleColor(kForeground, kBackground);
    pc::consoleLocate(kRow, kColumn);
    pc::consolePrint(barTexts()[blocksFor(score) - 1], false);
    pc::consolePrint("", true);
}
