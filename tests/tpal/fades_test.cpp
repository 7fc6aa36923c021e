/*
 * Checks the fade, black-out and level routines by the DAC passes they put on the bus. Each logged
 * pass is matched to the darkening level of the fixture palette it shows, so a test compares the
 * sequence of levels with an expected list. Fade-in cases start from a black DAC and must end on
 * the saved palette, fade-out cases must end black, and the level cases fix how a requested level
 * maps to one darkening amount. The timing test fixes that passes run back to back with nothing
 * between them.
 */
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/timing.h"
#include "tests/tpal/palette_fixture.h"
#include "tpal/tpal.h"

namespace tpal_test {
namespace {

// Levels from `first` down (negative step) or up to `last`, inclusive.
std::vector<int> levelsFrom(int first, int last, int step) {
    // The loop condition takes its direction from the sign of step: levelsFrom(63, 1, -1) gives
    // the 63 levels 63 down to 1, and levelsFrom(1, 61, 2) gives 1, 3, ..., 61.
    std::vector<int> levels;
    for (int level = first; step > 0 ? level <= last : level >= last; level += step)
        levels.push_back(level);
    return levels;
}

// head is taken by value, so the caller's vector is untouched and the appended copy is returned.
std::vector<int> joined(std::vector<int> head, const std::vector<int>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// name becomes the instantiated test's suffix through the naming lambda; levels is the exact
// sequence of pass levels the fade must write.
struct FadeCase {
    const char* name;
    std::int16_t speed;
    std::vector<int> levels;
};

// Lets gtest show a failing case by its speed instead of dumping the struct's bytes.
void PrintTo(const FadeCase& c, std::ostream* out) { *out << "speed " << c.speed; }

class FadeInTest : public PaletteTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeInTest, WritesItsPassesAtTheseLevelsAndEndsOnTheSavedPalette) {
    // The capture happens first, so the saved palette is the distinct one; only then is the DAC
    // blackened, and the log is cleared so the loadDac writes are not read as passes.
    initialiseWithDistinctPalette();
    loadDac(darkened(palette_, kBlack));
    log_.clear();
    FadeInPalette(GetParam().speed);
    EXPECT_EQ(takePassLevels(), GetParam().levels);
    EXPECT_EQ(machine_.machine().dac.entries, palette_);
}

// Fade-in steps down from 63 by the speed while above 0, then adds passes at 1 and 0. With speed
// 10: 63, 53, ..., 3, and 3 - 10 falls below 0, so 1 and 0 follow, nine passes in all. Speed 1
// reaches 1 and then writes level 1 a second time. Zero and negative speeds write only the final
// pass, and 25 behaves as 10.
INSTANTIATE_TEST_SUITE_P(
    Speeds, FadeInTest,
    ::testing::Values(FadeCase{"Zero", 0, {0}}, FadeCase{"Negative", -7, {0}},
                      FadeCase{"One", 1, joined(levelsFrom(63, 1, -1), {1, 0})},
                      // 7 lands on 0 exactly and still gets the extra pass at level 1.
                      FadeCase{"Seven", 7, {63, 56, 49, 42, 35, 28, 21, 14, 7, 1, 0}},
                      FadeCase{"Ten", 10, {63, 53, 43, 33, 23, 13, 3, 1, 0}},
                      FadeCase{"TwentyFiveAsTen", 25, {63, 53, 43, 33, 23, 13, 3, 1, 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class FadeOutTest : public PaletteTest, public ::testing::WithParamInterface<FadeCase> {};

// Unlike fade-in, no blackening is needed first: the fade-out passes start near the saved palette
// and end black.
TEST_P(FadeOutTest, WritesItsPassesAtTheseLevelsAndEndsBlack) {
    initialiseWithDistinctPalette();
    FadeOutPalette(GetParam().speed);
    EXPECT_EQ(takePassLevels(), GetParam().levels);
    EXPECT_EQ(machine_.machine().dac.entries, darkened(palette_, kBlack));
}

// Fade-out climbs from 1 by the speed while below 63, then writes one black pass. With speed 10:
// 1, 11, ..., 61, and 71 is not below 63, so the black pass follows. A zero speed climbs by 1, and
// 25 behaves as 10.
INSTANTIATE_TEST_SUITE_P(
    Speeds, FadeOutTest,
    ::testing::Values(FadeCase{"ZeroAsOne", 0, joined(levelsFrom(1, 62, 1), {kBlack})},
                      FadeCase{"One", 1, joined(levelsFrom(1, 62, 1), {kBlack})},
                      // 61 + 2 reaches 63, which is no longer below 63.
                      FadeCase{"Two", 2, joined(levelsFrom(1, 61, 2), {kBlack})},
                      FadeCase{"Ten", 10, {1, 11, 21, 31, 41, 51, 61, kBlack}},
                      FadeCase{"TwentyFiveAsTen", 25, {1, 11, 21, 31, 41, 51, 61, kBlack}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

using FadeTest = PaletteTest;

// SetPaletteLevel(20) leaves the DAC darkened by 43, yet the fade-out still begins at level 1, so
// its passes are computed from SavedPalette and not read back from the DAC.
TEST_F(FadeTest, FadeOutStartsFromTheSavedPaletteNotFromTheDac) {
    initialiseWithDistinctPalette();
    SetPaletteLevel(20);
    log_.clear();
    FadeOutPalette(10);
    EXPECT_EQ(takePassLevels(), (std::vector<int>{1, 11, 21, 31, 41, 51, 61, kBlack}));
}

// One pass of 768 zeros, the black level against any palette.
TEST_F(FadeTest, BlackOutWritesZeroToEveryComponent) {
    initialiseWithDistinctPalette();
    BlackOutPalette();
    const std::vector<Pass> passes = passesIn(log_);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0], Pass(768, 0));
    EXPECT_EQ(SavedPalette, paletteString(palette_)) << "black-out leaves the saved palette alone";
}

// Passes follow one another without waiting: a fade takes only the time of
// its port accesses, 770 for each pass.
TEST_F(FadeTest, AFadeTakesOnlyTheTimeOfItsPortAccesses) {
    // Speed 10 writes nine passes; each pass is two index writes and 768 data writes, 770 port
    // accesses, so the elapsed time is exactly nine times that cost.
    initialiseWithDistinctPalette();
    const std::uint64_t start = pc::now();
    FadeInPalette(10);
    EXPECT_EQ(pc::now() - start, 9u * 770u * pc::timing::kPortAccessNs);
}

// level is the argument passed to SetPaletteLevel; darkening is the amount the resulting single
// pass subtracts from every component.
struct LevelCase {
    const char* name;
    std::int16_t level;
    int darkening;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << "level " << c.level; }

class PaletteLevelTest : public PaletteTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PaletteLevelTest, WritesOnePassDarkenedByTheClampedAmount) {
    initialiseWithDistinctPalette();
    SetPaletteLevel(GetParam().level);
    EXPECT_EQ(takePassLevels(), std::vector<int>{GetParam().darkening});
    EXPECT_EQ(machine_.machine().dac.entries, darkened(palette_, GetParam().darkening));
}

// Level 0 is the exact palette; a positive level darkens by 63 minus the level, with levels of 62
// and above all darkening by 1 (63 and 200 give 1, 40 gives 23, 1 gives 62); any negative level is
// black.
INSTANTIATE_TEST_SUITE_P(Levels, PaletteLevelTest,
                         ::testing::Values(LevelCase{"ZeroIsTheExactPalette", 0, 0},
                                           LevelCase{"SixtyThreeStillDarkensByOne", 63, 1},
                                           LevelCase{"AboveSixtyThreeDarkensByOne", 200, 1},
                                           LevelCase{"Forty", 40, 23},
                                           LevelCase{"OneIsNearlyBlack", 1, 62},
                                           LevelCase{"MinusFiveIsBlack", -5, 63},
                                           LevelCase{"LowestIsBlack", -32768, 63}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace tpal_test
