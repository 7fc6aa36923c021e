// Select graphic rendition: every value acts on the current attribute with
// plain bit arithmetic; colours go through the ANSI-to-PC colour map and
// mean nothing on a monochrome adapter.
#include "ansi/ansi_engine.h"
#include "tests/ansi/engine_fixture.h"

namespace ansi_testing {
namespace {

const EngineCase kRenditionCases[] = {
    {"BrightRedOnBlue", kFullScreen, {ESC "[1;31;44mx"}, {1, 2}, {{1, 1, "x", 0x1C}}, 0x1C},
    // Reverse swaps the colours and leaves bright and blink where they are.
    {"BrightBlinkReverse", kFullScreen, {ESC "[1;5;7mx"}, {1, 2}, {{1, 1, "x", 0xF8}}, 0xF8},
    {"Reverse", kFullScreen, {ESC "[7mx"}, {1, 2}, {{1, 1, "x", 0x70}}, 0x70},
    {"ReverseTwiceRestores", kFullScreen, {ESC "[7;7mx"}, {1, 2}, {{1, 1, "x", 0x07}}, 0x07},
    {"ReverseOfColours",
     kFullScreen,
     {ESC "[33;44m" ESC "[7mx"},
     {1, 2},
     {{1, 1, "x", 0x61}},
     0x61},
    {"NoParameterResets", kFullScreen, {ESC "[1;44m" ESC "[mx"}, {1, 2}, {{1, 1, "x", 0x07}}},
    {"EmptyParametersReset", kFullScreen, {ESC "[1;44m" ESC "[;mx"}, {1, 2}, {{1, 1, "x", 0x07}}},
    {"ZeroResets", kFullScreen, {ESC "[1;44m" ESC "[0mx"}, {1, 2}, {{1, 1, "x", 0x07}}},
    {"ZeroInMiddleResetsEarlierValues",
     kFullScreen,
     {ESC "[1;44;0;32mx"},
     {1, 2},
     {{1, 1, "x", 0x02}},
     0x02},
    {"ColourMapYellowIsBrown", kFullScreen, {ESC "[33mx"}, {1, 2}, {{1, 1, "x", 0x06}}, 0x06},
    {"ColourMapBlueIsPcBlue", kFullScreen, {ESC "[34mx"}, {1, 2}, {{1, 1, "x", 0x01}}, 0x01},
    {"ColourMapRedBackground", kFullScreen, {ESC "[41mx"}, {1, 2}, {{1, 1, "x", 0x47}}, 0x47},
    {"BlackOnWhite", kFullScreen, {ESC "[47;30mx"}, {1, 2}, {{1, 1, "x", 0x70}}, 0x70},
    // A colour keeps the bright, blink and other-colour bits already set.
    {"ColourKeepsOtherBits", kFullScreen, {ESC "[1;5;44;32mx"}, {1, 2}, {{1, 1, "x", 0x9A}}, 0x9A},
    {"UnsupportedValuesChangeNothing",
     kFullScreen,
     {ESC "[2;3;4;6;8;29;38;39;48;99;1989mx"},
     {1, 2},
     {{1, 1, "x", 0x07}}},
    {"SettingsLastOverSequences",
     kFullScreen,
     {ESC "[36mab" ESC "[1mc"},
     {1, 4},
     {{1, 1, "ab", 0x03}, {1, 3, "c", 0x0B}},
     0x0B},
};

class RenditionTest : public EngineCaseTest {};

TEST_P(RenditionTest, SetsAttribute) { runCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ansi, RenditionTest, ::testing::ValuesIn(kRenditionCases), CaseName);

// The mode 7 adapter has no colours: only reset, bright, blink and reverse act.
const EngineCase kMonochromeCases[] = {
    {"ForegroundIgnored", kFullScreen, {ESC "[31mx"}, {1, 2}, {{1, 1, "x", 0x07}}},
    {"BackgroundIgnored", kFullScreen, {ESC "[44mx"}, {1, 2}, {{1, 1, "x", 0x07}}},
    {"BrightStillActs", kFullScreen, {ESC "[1mx"}, {1, 2}, {{1, 1, "x", 0x0F}}, 0x0F},
    {"ReverseStillActs", kFullScreen, {ESC "[7mx"}, {1, 2}, {{1, 1, "x", 0x70}}, 0x70},
    {"OnlyBrightOfMixedSelection",
     kFullScreen,
     {ESC "[1;31;44mx"},
     {1, 2},
     {{1, 1, "x", 0x0F}},
     0x0F},
};

class MonochromeEngineCaseTest : public EngineTest,
                                 public ::testing::WithParamInterface<EngineCase> {
protected:
    MonochromeEngineCaseTest() : EngineTest(7) {}
};

TEST_P(MonochromeEngineCaseTest, IgnoresColours) { runCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ansi, MonochromeEngineCaseTest, ::testing::ValuesIn(kMonochromeCases),
                         CaseName);

// All 256 attributes: reverse keeps bits 3 and 7, swaps bits 0-2 with 4-6,
// and twice gives the attribute back.
TEST_F(EngineTest, ReverseOverEveryAttribute) {
    for (int attr = 0; attr < 256; ++attr) {
        AnsiState.Attr = static_cast<std::int16_t>(attr);
        AnsiPrint(ESC "[7m");
        const int expected = (attr & 0x88) | ((attr & 0x07) << 4) | ((attr & 0x70) >> 4);
        ASSERT_EQ(AnsiState.Attr, expected) << "from " << attr;
        AnsiPrint(ESC "[7m");
        ASSERT_EQ(AnsiState.Attr, attr);
    }
}

// Each ANSI colour lands in both colour fields through the map.
TEST_F(EngineTest, ColourMapOverEveryColour) {
    const int pcColour[] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int colour = 0; colour < 8; ++colour) {
        AnsiPrint(ESC "[0;" + std::to_string(30 + colour) + ";" + std::to_string(40 + colour) +
                  "m");
        EXPECT_EQ(AnsiState.Attr, pcColour[colour] | (pcColour[colour] << 4))
            << "ANSI colour " << colour;
    }
}

}  // namespace
}  // namespace ansi_testing
