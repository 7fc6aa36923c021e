#pragma once
// The wall clock that real-time front-ends pace the emulated PC against: a
// monotonic clock in nanoseconds, and sleeping until a time on it.
#include <cstdint>
#include <ctime>

namespace pacing {

inline constexpr std::uint64_t kNsPerSecond = 1'000'000'000;

std::uint64_t wallNow();
// Sleeps until the wall clock reaches `wallNs`; at once if it has.
void sleepUntil(std::uint64_t wallNs);
timespec timespecOf(std::uint64_t ns);

}  // namespace pacing
