#pragma once
// The PC speaker's sound: the timer's square wave at a tone's pitch, for
// the tone's length, as signed 16-bit samples at a given rate.
#include <cstdint>
#include <vector>

namespace window {

// Longer tones are cut to this: a tone's length comes from the text shown
// (music strings), and a wild one must not fill memory with samples.
inline constexpr std::uint64_t kLongestToneNs = 30'000'000'000;
inline constexpr std::int16_t kSquareWaveAmplitude = 6'000;  // about a fifth of full scale

// Silence where the speaker would give nothing audible: a frequency of 0 or
// less, or one above half the sample rate.
std::vector<std::int16_t> squareWave(int frequencyHz, std::uint64_t durationNs, int sampleRate);

}  // namespace window
