#include "window/square_wave.h"

#include <algorithm>

namespace window {

std::vector<std::int16_t> squareWave(int frequencyHz, std::uint64_t durationNs, int sampleRate) {
    if (sampleRate <= 0) return {};
    const std::uint64_t lengthNs = std::min(durationNs, kLongestToneNs);
    const std::uint64_t count = lengthNs * std::uint64_t(sampleRate) / 1'000'000'000;
    std::vector<std::int16_t> samples(count, 0);
    if (frequencyHz <= 0 || frequencyHz > sampleRate / 2) return samples;
    // The wave is high for the first half of each period: sample i lies in
    // half-period floor(2 * f * i / rate).
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t halfPeriod =
            2 * std::uint64_t(frequencyHz) * i / std::uint64_t(sampleRate);
        samples[i] =
            halfPeriod % 2 == 0 ? kSquareWaveAmplitude : std::int16_t(-kSquareWaveAmplitude);
    }
    return samples;
}

}  // namespace window
