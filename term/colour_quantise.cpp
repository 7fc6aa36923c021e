/*
 * Maps RGB colours to the nearest entry of a 256-colour or 16-colour terminal palette by squared
 * distance. rgbOf256 gives each palette index its colour: the 16 VGA colours below 16, the 6 x 6 x
 * 6 cube from 16 to 231, and the grey ramp from 232. nearestOf256 finds the closest cube point one
 * channel at a time and then lets a grey win only if it is strictly closer. nearestOf16 scans the
 * 16 VGA colours, and the lower index wins a tie.
 */
#include "term/colour_quantise.h"

#include <cstdlib>
#include <limits>

namespace term {
namespace {

// Channel values of the cube's six steps.
constexpr std::array<std::uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kCubeFirst = 16;
constexpr int kGreyFirst = 232;
constexpr int kGreySteps = 24;
constexpr int kGreyBase = 8;
constexpr int kGreyStep = 10;

int distanceSquared(pc::Rgb a, pc::Rgb b) {
    const int dr = int(a.r) - int(b.r);
    const int dg = int(a.g) - int(b.g);
    const int db = int(a.b) - int(b.b);
    return dr * dr + dg * dg + db * db;
}

// The strict comparison keeps the lower level on a tie: 115 is 20 from both 95 and 135 and gets
// level 1.
int nearestCubeLevel(std::uint8_t value) {
    int best = 0;
    for (int level = 1; level < int(kCubeLevels.size()); ++level) {
        if (std::abs(int(kCubeLevels[level]) - value) < std::abs(int(kCubeLevels[best]) - value)) {
            best = level;
        }
    }
    return best;
}

std::uint8_t grey(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

pc::Rgb rgbOf256(std::uint8_t index) {
    if (index >= kGreyFirst) {
        // The ramp runs from 8 at index 232 to 238 at index 255, in steps of 10.
        const std::uint8_t level = grey(kGreyBase + kGreyStep * (index - kGreyFirst));
        return {level, level, level};
    }
    if (index < kCubeFirst) return basicColours()[index];
    const int cube = index - kCubeFirst;
    // Index 196 gives cube 180: 180 / 36 = 5 for red (255), 30 % 6 = 0 for green, 0 for blue, so
    // (255, 0, 0).
    return {kCubeLevels[cube / 36], kCubeLevels[(cube / 6) % 6], kCubeLevels[cube % 6]};
}

std::uint8_t nearestOf256(pc::Rgb colour) {
    // The cube is a grid, so its nearest point is found channel by channel.
    const int cubeIndex = kCubeFirst + 36 * nearestCubeLevel(colour.r) +
                          6 * nearestCubeLevel(colour.g) + nearestCubeLevel(colour.b);
    int best = cubeIndex;
    int bestDistance = distanceSquared(colour, rgbOf256(static_cast<std::uint8_t>(cubeIndex)));
    for (int step = 0; step < kGreySteps; ++step) {
        const int index = kGreyFirst + step;
        const int distance = distanceSquared(colour, rgbOf256(static_cast<std::uint8_t>(index)));
        // Strictly less, so on a tie the cube point stays.
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

const std::array<pc::Rgb, 16>& basicColours() {
    // The colours a VGA gives the 16 text attributes; entry 3 is brown (170, 85, 0), not dark
    // yellow.
    static const std::array<pc::Rgb, 16> colours = {{
        {0, 0, 0},
        {170, 0, 0},
        {0, 170, 0},
        {170, 85, 0},
        {0, 0, 170},
        {170, 0, 170},
        {0, 170, 170},
        {170, 170, 170},
        {85, 85, 85},
        {255, 85, 85},
        {85, 255, 85},
        {255, 255, 85},
        {85, 85, 255},
        {255, 85, 255},
        {85, 255, 255},
        {255, 255, 255},
    }};
    return colours;
}

std::uint8_t nearestOf16(pc::Rgb colour) {
    int best = 0;
    // Starting from the largest int means the first colour is always taken.
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 0; index < 16; ++index) {
        const int distance = distanceSquared(colour, basicColours()[index]);
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace term
