/*
 * Reads CLOCK_MONOTONIC in nanoseconds and sleeps to an absolute time on it, so a sleep ends at
 * the intended instant however late it starts.
 */
#include "pacing/wall_clock.h"

#include <cerrno>

namespace pacing {

std::uint64_t wallNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint64_t(now.tv_sec) * kNsPerSecond + std::uint64_t(now.tv_nsec);
}

timespec timespecOf(std::uint64_t ns) {
    timespec result{};
    result.tv_sec = time_t(ns / kNsPerSecond);
    result.tv_nsec = long(ns % kNsPerSecond);
    return result;
}

void sleepUntil(std::uint64_t wallNs) {
    const timespec until = timespecOf(wallNs);
    // A signal interrupting the sleep restarts it toward the same absolute target.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

}  // namespace pacing
