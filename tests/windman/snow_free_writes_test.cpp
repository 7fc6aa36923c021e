#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/windman/windman_test_support.h"
#include "windman/video_text.h"

namespace {

constexpr std::uint16_t kColourStatus = pc::kColourCrtPort + pc::kCrtStatusOffset;
constexpr std::uint16_t kMonoStatus = pc::kMonoCrtPort + pc::kCrtStatusOffset;

struct WaitCase {
    const char* name;
    std::uint8_t videoMode;
    std::int16_t directWrite;
    bool fastPrint;  // else FillAttribute
    bool waits;
};
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

void writeOneCell(const WaitCase& c) {
    if (c.fastPrint) {
        FastPrint("W", 12, 40, 0x1F, 0, c.directWrite);
    } else {
        FillAttribute(12, 40, 12, 40, 0x1F, 0, c.directWrite);
    }
}

class SnowFreeWaits : public ::testing::TestWithParam<WaitCase> {};

// Started while the display draws a line, a waiting write ends in the next
// blanking interval; a write at once costs no time at all.
TEST_P(SnowFreeWaits, WaitOnlyWhereTheAdapterAndFlagAskForIt) {
    const WaitCase c = GetParam();
    testing_host::TestMachine machine(c.videoMode);
    windman_test::moveToFramePosition(windman_test::kMidFrameDrawing);
    const std::uint16_t statusPort = c.videoMode == 7 ? kMonoStatus : kColourStatus;
    ASSERT_FALSE(windman_test::displayIsBlanking(statusPort));
    const std::uint64_t start = pc::now();
    writeOneCell(c);
    const std::uint64_t spent = pc::now() - start;
    if (c.waits) {
        EXPECT_GT(spent, 0u) << c.name;
        EXPECT_LT(spent, pc::timing::kLineNs) << c.name;
        EXPECT_TRUE(windman_test::displayIsBlanking(statusPort)) << c.name;
    } else {
        EXPECT_EQ(spent, 0u) << c.name;
    }
    EXPECT_TRUE(machine.machine().interruptsEnabled) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, SnowFreeWaits,
    ::testing::Values(WaitCase{"colour FastPrint flag 0", 3, 0, true, true},
                      WaitCase{"colour FastPrint flag -1", 3, -1, true, false},
                      WaitCase{"colour FastPrint flag 1", 3, 1, true, false},
                      WaitCase{"colour FillAttribute flag 0", 3, 0, false, true},
                      WaitCase{"colour FillAttribute flag -1", 3, -1, false, false},
                      WaitCase{"monochrome FastPrint flag 0", 7, 0, true, true},
                      WaitCase{"monochrome FastPrint flag -1", 7, -1, true, false},
                      WaitCase{"monochrome FillAttribute flag 0", 7, 0, false, false}));

// Each snow-free cell waits for its own blanking interval: a row of cells
// takes about one scan line each.
TEST(SnowFreeWrites, EveryCellWaitsForItsOwnBlanking) {
    testing_host::TestMachine machine;
    windman_test::moveToFramePosition(windman_test::kMidFrameDrawing);
    const std::uint64_t start = pc::now();
    FastPrint(std::string(20, '#'), 5, 1, 0x07, 0, 0);
    const std::uint64_t afterPrint = pc::now();
    FillAttribute(5, 1, 5, 20, 0x70, 0, 0);
    const std::uint64_t afterFill = pc::now();
    EXPECT_GT(afterPrint - start, 19 * pc::timing::kLineNs);
    EXPECT_LT(afterPrint - start, 20 * pc::timing::kLineNs);
    EXPECT_GT(afterFill - afterPrint, 19 * pc::timing::kLineNs);
    EXPECT_LT(afterFill - afterPrint, 21 * pc::timing::kLineNs);
    EXPECT_EQ(machine.rowText(5, 1, 20), std::string(20, '#'));
    EXPECT_EQ(machine.attrAt(5, 20), 0x70);
}

// FastPrint holds interrupts off from its first status read, FillAttribute
// only once the display has been seen drawing. Started in the vertical
// blanking interval, the first wait of each runs through the vertical
// retrace, where the host sees the interrupt flag.
TEST(SnowFreeWrites, InterruptsAreHeldOffOverDifferentStretches) {
    testing_host::TestMachine machine;
    bool enabledAtRetrace = true;
    int retraces = 0;
    machine.host().onFrame = [&](pc::Machine& m) {
        enabledAtRetrace = m.interruptsEnabled;
        ++retraces;
    };

    windman_test::moveToFramePosition(windman_test::kBeforeVerticalRetrace);
    retraces = 0;
    FastPrint("F", 1, 1, 0x07, 0, 0);
    ASSERT_EQ(retraces, 1);
    EXPECT_FALSE(enabledAtRetrace);

    windman_test::moveToFramePosition(windman_test::kBeforeVerticalRetrace);
    retraces = 0;
    FillAttribute(1, 1, 1, 1, 0x07, 0, 0);
    ASSERT_EQ(retraces, 1);
    EXPECT_TRUE(enabledAtRetrace);
    EXPECT_TRUE(machine.machine().interruptsEnabled);
}

}  // namespace
