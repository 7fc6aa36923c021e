/*
 * Maps between emulated and wall time by one signed offset that rebase sets; both conversions
 * clamp a result below zero to 0.
 */
#include "pacing/real_time_pacer.h"

namespace pacing {

void RealTimePacer::rebase(std::uint64_t emulatedNs, std::uint64_t wallNs) {
    offsetNs_ = std::int64_t(emulatedNs) - std::int64_t(wallNs);
}

std::uint64_t RealTimePacer::emulatedAt(std::uint64_t wallNs) const {
    const std::int64_t emulated = std::int64_t(wallNs) + offsetNs_;
    return emulated > 0 ? std::uint64_t(emulated) : 0;
}

std::uint64_t RealTimePacer::wallAt(std::uint64_t emulatedNs) const {
    const std::int64_t wall = std::int64_t(emulatedNs) - offsetNs_;
    return wall > 0 ? std::uint64_t(wall) : 0;
}

std::uint64_t RealTimePacer::sleepBefore(std::uint64_t emulatedNs, std::uint64_t wallNs) {
    const std::uint64_t due = wallAt(emulatedNs);
    if (due > wallNs) return due - wallNs;
    // A lag of up to four frames is left to be made up; beyond that the offset is reset so the
    // emulated time now equals the wall time.
    if (wallNs - due > kLargestLagNs) rebase(emulatedNs, wallNs);
    return 0;
}

}  // namespace pacing
