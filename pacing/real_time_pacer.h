#pragma once
// Keeps the emulated clock in step with the wall clock, so that animations
// run at the speed they had: emulated time = wall time + an offset. When the
// emulation runs ahead the host sleeps; when it falls far behind (a slow
// stretch), the lag is forgiven rather than made up in a rush.
#include <cstdint>

#include "platform/timing.h"

namespace pacing {

class RealTimePacer {
public:
    // A lag up to this is made up by running without sleeping.
    static constexpr std::uint64_t kLargestLagNs = 4 * pc::timing::kFrameNs;

    // Emulated `emulatedNs` is now wall time `wallNs`.
    void rebase(std::uint64_t emulatedNs, std::uint64_t wallNs);

    std::uint64_t emulatedAt(std::uint64_t wallNs) const;
    std::uint64_t wallAt(std::uint64_t emulatedNs) const;

    // How long to sleep so that the wall clock reaches emulated time
    // `emulatedNs`; forgives a lag beyond kLargestLagNs.
    std::uint64_t sleepBefore(std::uint64_t emulatedNs, std::uint64_t wallNs);

private:
    std::int64_t offsetNs_ = 0;  // emulated minus wall
};

}  // namespace pacing
