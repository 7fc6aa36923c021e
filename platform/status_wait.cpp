/*
 * Polls a status port through inPort, each poll costing one port access of emulated time, for at
 * most one frame plus one poll.
 */
#include "platform/status_wait.h"

#include "platform/ports.h"
#include "platform/timing.h"

namespace pc {

void waitForStatus(std::uint16_t port, std::uint8_t mask, bool set) {
    constexpr std::uint64_t kMaxPolls = timing::kFrameNs / timing::kPortAccessNs + 1;
    for (std::uint64_t polls = 0; polls < kMaxPolls; ++polls) {
        const bool isSet = (inPort(port) & mask) != 0;
        if (isSet == set) return;
    }
}

}  // namespace pc
