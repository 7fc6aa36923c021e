#pragma once
// Polling the CRT status port for a bit to change, as the snow-free writes
// and the retrace waits do. A blanking interval comes at least once a frame
// on any adapter, so a wait that has polled for longer than a frame stops:
// a status port that never changes (a wrong port in the BIOS data area)
// cannot hang the program.
#include <cstdint>

namespace pc {

// Polls `port` until (value & mask) != 0 when `set`, or == 0 when not.
void waitForStatus(std::uint16_t port, std::uint8_t mask, bool set);

}  // namespace pc
