#pragma once
// Wall-clock timing for the in-process measurements: a run is repeated until
// enough time has passed, and the fastest run counts (the least disturbed by
// the other processes sharing the machine).
#include <chrono>
#include <cstdint>
#include <functional>

namespace bench {

inline std::uint64_t wallNs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// Seconds of the fastest of at least `minRuns` runs of `run`, repeated until
// `minTotalSeconds` have passed.
inline double fastestRunSeconds(const std::function<void()>& run, int minRuns = 5,
                                double minTotalSeconds = 1.0) {
    double best = 1e300;
    double total = 0;
    for (int runs = 0; runs < minRuns || total < minTotalSeconds; ++runs) {
        const std::uint64_t start = wallNs();
        run();
        const double seconds = double(wallNs() - start) / 1e9;
        total += seconds;
        if (seconds < best) best = seconds;
    }
    return best;
}

}  // namespace bench
