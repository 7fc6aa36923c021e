#pragma once
// The reader run in-process on the emulated clock alone, its screen taken
// at every vertical retrace and key wait, as the terminal host shows it:
// the frames and their emulated times, for comparison with the real run.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bench/frame_replay.h"
#include "platform/screen_frame.h"

namespace bench {

struct EmulatedRun {
    std::vector<Frame> frames;          // each change of the screen, at its emulated time
    std::vector<std::uint64_t> waitNs;  // when the program waited for a key (untimed waits)
};

// Runs the reader in `directory`, pressing `keys` (BIOS key words) one at
// each key wait after the title, and stops at the wait after the last.
EmulatedRun runEmulated(const std::filesystem::path& directory,
                        const std::vector<std::uint16_t>& keys);

// Every screen the curtain passes through as it wipes the title picture,
// whatever the phase of the display's frames when it starts.
std::set<std::string> curtainScreens();

// The screen text of an emulated frame, in the glyphs the terminal shows.
std::string screenText(const pc::ScreenFrame& frame);

}  // namespace bench
