// Emulated time against the wall clock, and the blink timer that runs on it.
#include <gtest/gtest.h>

#include "pacing/real_time_pacer.h"
#include "platform/timing.h"
#include "term/cell_look.h"

namespace {

using pacing::RealTimePacer;
using pc::timing::kFrameNs;

constexpr std::uint64_t kMs = 1'000'000;

TEST(RealTimePacer, SleepsAsLongAsTheEmulationIsAhead) {
    RealTimePacer pacer;
    pacer.rebase(5'000 * kMs, 100 * kMs);
    EXPECT_EQ(pacer.emulatedAt(130 * kMs), 5'030 * kMs);
    EXPECT_EQ(pacer.wallAt(5'030 * kMs), 130 * kMs);
    EXPECT_EQ(pacer.sleepBefore(5'014 * kMs, 100 * kMs), 14 * kMs);
    EXPECT_EQ(pacer.sleepBefore(5'014 * kMs, 114 * kMs), 0u);
}

TEST(RealTimePacer, ASmallLagIsMadeUpAndALargeOneForgiven) {
    RealTimePacer pacer;
    pacer.rebase(0, 1'000 * kMs);
    // Two frames behind: run on without sleeping, keeping the base.
    EXPECT_EQ(pacer.sleepBefore(0, 1'000 * kMs + 2 * kFrameNs), 0u);
    EXPECT_EQ(pacer.wallAt(0), 1'000 * kMs);
    // A second behind (a slow stretch): from now on time counts from here.
    EXPECT_EQ(pacer.sleepBefore(10 * kMs, 2'000 * kMs), 0u);
    EXPECT_EQ(pacer.wallAt(10 * kMs), 2'000 * kMs);
    EXPECT_EQ(pacer.sleepBefore(10 * kMs + kFrameNs, 2'000 * kMs), kFrameNs);
}

TEST(RealTimePacer, EmulatedTimeNeverGoesBelowZero) {
    RealTimePacer pacer;
    pacer.rebase(0, 500 * kMs);
    EXPECT_EQ(pacer.emulatedAt(100 * kMs), 0u);
}

TEST(BlinkTimer, TogglesEverySixteenFrames) {
    EXPECT_TRUE(term::blinkPhaseOn(0));
    EXPECT_TRUE(term::blinkPhaseOn(16 * kFrameNs - 1));
    EXPECT_FALSE(term::blinkPhaseOn(16 * kFrameNs));
    EXPECT_FALSE(term::blinkPhaseOn(32 * kFrameNs - 1));
    EXPECT_TRUE(term::blinkPhaseOn(32 * kFrameNs));
    EXPECT_EQ(term::nextBlinkToggle(0), 16 * kFrameNs);
    EXPECT_EQ(term::nextBlinkToggle(16 * kFrameNs), 32 * kFrameNs);
    // A VGA blinks characters at 1/32 of its frame rate: a period of 0.457 s.
    EXPECT_NEAR(double(32 * kFrameNs) / 1e9, 0.457, 0.002);
}

}  // namespace
