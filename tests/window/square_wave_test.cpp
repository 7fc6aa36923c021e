// The speaker's square wave: its pitch, its length, and silence where the
// speaker gives nothing to hear.
#include <gtest/gtest.h>

#include "window/square_wave.h"

namespace {

using window::kSquareWaveAmplitude;
using window::squareWave;

constexpr std::uint64_t kMs = 1'000'000;

int risingEdges(const std::vector<std::int16_t>& samples) {
    int edges = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) edges += samples[i - 1] < 0 && samples[i] > 0;
    return edges;
}

TEST(SquareWave, HasTheTonesPitchAndLength) {
    const auto samples = squareWave(800, 250 * kMs, 44'100);
    EXPECT_EQ(samples.size(), 11'025u);
    // 800 Hz for a quarter second: 200 periods, each starting high.
    EXPECT_EQ(risingEdges(samples), 199);
    EXPECT_EQ(samples.front(), kSquareWaveAmplitude);
    for (const std::int16_t sample : samples)
        ASSERT_TRUE(sample == kSquareWaveAmplitude || sample == -kSquareWaveAmplitude);
}

TEST(SquareWave, InaudibleOrWildTonesAreSilentOrCut) {
    for (const int frequency : {0, -5, 30'000}) {
        const auto samples = squareWave(frequency, 10 * kMs, 44'100);
        EXPECT_EQ(samples.size(), 441u);
        for (const std::int16_t sample : samples) ASSERT_EQ(sample, 0) << frequency;
    }
    EXPECT_EQ(squareWave(440, ~std::uint64_t(0), 1'000).size(), 30'000u);  // at most 30 s
    EXPECT_TRUE(squareWave(440, 10 * kMs, 0).empty());
}

}  // namespace
