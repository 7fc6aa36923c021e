// The store step and the digit cut-off: a parameter without digits is
// skipped rather than defaulted, no more than ten are kept, and a fourth
// digit that would pass 1989 ends the sequence and is drawn.
#include "ansi/ansi_engine.h"
#include "tests/ansi/engine_fixture.h"

namespace ansi_testing {
namespace {

const EngineCase kParameterCases[] = {
    // ";5" stores only the 5: it is the row, not the column.
    {"EmptyFirstParameterIsSkipped", kFullScreen, {ESC "[;5H"}, {5, 1}, {}},
    {"EmptyLastParameterIsSkipped", kFullScreen, {ESC "[5;H"}, {5, 1}, {}},
    {"RunOfEmptyParametersIsSkipped", kFullScreen, {ESC "[;;7;;9H"}, {7, 9}, {}},
    {"LeadingZerosAddNothing", kFullScreen, {ESC "[0007;0012H"}, {7, 12}, {}},
    {"LargestValueIsKept", kFullScreen, {ESC "[1989B"}, {25, 1}, {}},
    // 199 takes no fourth digit: "0" and "A" are drawn, the cursor stays on its row.
    {"FourthDigitPastLimitIsDrawn",
     kFullScreen,
     {ESC "[10;10H" ESC "[1990A"},
     {10, 12},
     {{10, 10, "0A", 0x07}}},
    {"ValueBelowLimitTakesFourthDigit",
     kFullScreen,
     {ESC "[1;1H" ESC "[198"
          "0C"},
     {1, 80},
     {}},
    {"EleventhParameterIsDropped",
     kFullScreen,
     {ESC "[1;1;1;1;1;1;1;1;1;1;5;5mx"},
     {1, 2},
     {{1, 1, "x", 0x0F}},
     0x0F},
    // Past ten, ";" closes nothing: 99;99 builds 999, the last digit ends the
    // sequence and is drawn with the "m" after it, which selects nothing.
    {"ValuesPastTenKeepBuildingOneValue",
     kFullScreen,
     {ESC "[1;1;1;1;1;1;1;1;1;1;99;99m"},
     {1, 3},
     {{1, 1, "9m", 0x07}}},
    {"SequenceSplitAfterEscape", kFullScreen, {ESC, "[5;10HX"}, {5, 11}, {{5, 10, "X", 0x07}}},
    {"SequenceSplitInsideValue",
     kFullScreen,
     {ESC "[1;3", "1mX"},
     {1, 2},
     {{1, 1, "X", 0x0C}},
     0x0C},
    {"SequenceSplitOverThreeStrings",
     kFullScreen,
     {ESC "[", "4", "4mX"},
     {1, 2},
     {{1, 1, "X", 0x17}},
     0x17},
    {"StateCarriesOverEmptyString", kFullScreen, {ESC "[3", "", "C"}, {1, 4}, {}},
};

class ParameterTest : public EngineCaseTest {};

TEST_P(ParameterTest, StoresParameters) { runCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ansi, ParameterTest, ::testing::ValuesIn(kParameterCases), CaseName);

TEST_F(EngineTest, SequenceStartSetsEverySlotToOne) {
    AnsiPrint(ESC "[1;2;3;4;5;6;7;8;9;10m");
    AnsiPrint(ESC "[");
    for (std::int16_t slot : AnsiState.Params) EXPECT_EQ(slot, 1);
    EXPECT_EQ(AnsiState.ParamCount, 0);
    EXPECT_EQ(AnsiState.ParamValue, 0);
    EXPECT_EQ(AnsiState.DigitSeen, 0);
}

}  // namespace
}  // namespace ansi_testing
