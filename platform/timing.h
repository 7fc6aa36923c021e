#pragma once
// Period costs and display timing of the emulated PC, in nanoseconds of
// emulated time. VGA text modes run a 31.469 kHz line rate, 449 lines a frame.
#include <cstdint>

namespace pc::timing {

constexpr std::uint64_t kLineNs = 31'777;  // one scan line
constexpr int kLinesPerFrame = 449;
constexpr std::uint64_t kFrameNs = kLineNs * kLinesPerFrame;  // about 70 frames a second
constexpr int kVisibleLines = 400;                            // vertical blanking after these
constexpr int kRetraceFirstLine = 412;                        // vertical retrace pulse
constexpr int kRetraceLastLine = 413;
constexpr std::uint64_t kHorizontalBlankStartNs = 25'422;  // 640 of 800 dot clocks drawn

constexpr std::uint64_t kPortAccessNs = 1'000;       // an IN or OUT on an ISA bus
constexpr std::uint64_t kBiosCallNs = 20'000;        // entering and leaving a BIOS service
constexpr std::uint64_t kScrollCellNs = 6'600;       // BIOS scroll, per cell moved or blanked
constexpr std::uint64_t kRuntimeScrollNs = 100'000;  // the runtime's own block move of a text page
constexpr std::uint64_t kEmptyKeyPollNs = 10'000;    // a keyboard poll that finds nothing
constexpr std::uint64_t kSecondNs = 1'000'000'000;
constexpr std::uint64_t kTimerTickNs = 54'925'494;  // 18.2065 ticks a second

}  // namespace pc::timing
