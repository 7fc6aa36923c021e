// Control characters in plain text, and what becomes of bytes the
// interpreter does not recognise: they are shown, never dropped.
#include <string>

#include "ansi/ansi_engine.h"
#include "tests/ansi/engine_fixture.h"

using namespace std::string_literals;

namespace ansi_testing {
namespace {

// Windows list left, top, right and bottom, while positions list row then column, so this window's
// corner is (6, 11) and its far corner is (20, 40).
constexpr Window kInner{11, 6, 40, 20};
constexpr Window kFromColumnFive{5, 1, 80, 25};
// The right edge, 38, lies between the tab stops 32 and 40. In TabCutAtWindowRight, ESC[1;25H
// lands on screen column 11 + 24 = 35, and the tab aims for 40 but stops at 38.
constexpr Window kRightOffTabStop{11, 6, 38, 20};

// In these rows a tab stop falls on every eighth screen column, and a tab moves to the next one
// strictly to the right: from 1 or 7 to 8, from 8 or 15 to 16, from 73 to 80, and at 80 it stays.
// In OtherControlBytesAreDrawn the s suffix keeps the leading zero byte, which would otherwise end
// the literal. Its seven drawn bytes leave the cursor at column 8.
const EngineCase kControlCases[] = {
    {"CarriageReturnGoesToWindowLeft", kInner, {"abc\r"}, {6, 11}, {{6, 11, "abc", 0x07}}},
    {"LineFeedKeepsColumn", kFullScreen, {"abc\n"}, {2, 4}, {}},
    {"LineFeedOnBottomRowScrolls",
     kFullScreen,
     {ESC "[25;1Hx\n"},
     {25, 2},
     {{24, 1, "x", 0x07}, {25, 1, " ", 0x07}}},
    {"BackspaceMovesWithoutErasing", kFullScreen, {"abc\b"}, {1, 3}, {{1, 1, "abc", 0x07}}},
    {"BackspaceThenOverwrite", kFullScreen, {"abc\bX"}, {1, 4}, {{1, 1, "abX", 0x07}}},
    {"BackspaceAtWindowLeftDoesNothing", kInner, {"\b"}, {6, 11}, {}},
    {"TabFromFirstColumn", kFullScreen, {"\t"}, {1, 8}, {}},
    {"TabFromColumnSeven", kFullScreen, {"abcdef\t"}, {1, 8}, {}},
    {"TabFromColumnEight", kFullScreen, {ESC "[1;8H\t"}, {1, 16}, {}},
    {"TabFromColumnFifteen", kFullScreen, {ESC "[1;15H\t"}, {1, 16}, {}},
    {"TabFromColumnSeventyThree", kFullScreen, {ESC "[1;73H\t"}, {1, 80}, {}},
    {"TabAtLastColumnStays", kFullScreen, {ESC "[1;80H\t"}, {1, 80}, {}},
    {"TabWritesNothing", kFullScreen, {"a\tb"}, {1, 9}, {{1, 1, "a      b", 0x07}}},
    // Stops count screen columns, not window columns.
    {"TabStopsAreAbsolute", kFromColumnFive, {"\t"}, {1, 8}, {}},
    {"TabCutAtWindowRight", kRightOffTabStop, {ESC "[1;25H\t"}, {6, 38}, {}},
    {"BellDrawsNothing", kFullScreen, {"\a"}, {1, 1}, {{1, 1, " ", 0x07}}},
    {"FormFeedResetsAttributeAndHomes",
     kInner,
     {ESC "[5;5H" ESC "[44mab\f"},
     {6, 11},
     {{10, 15, "  ", 0x07}}},
    {"OtherControlBytesAreDrawn",
     kFullScreen,
     {"\0\x01\x0e\x1a\x1f\x7f\xff"s},
     {1, 8},
     {{1, 1, "\0\x01\x0e\x1a\x1f\x7f\xff"s, 0x07}}},
    {"EscapeBeforeOtherByteIsDropped", kFullScreen, {ESC "x"}, {1, 2}, {{1, 1, "x ", 0x07}}},
    {"SecondEscapeStartsAgain", kFullScreen, {ESC ESC "[5C"}, {1, 6}, {{1, 1, "     ", 0x07}}},
    {"EscapeBeforeControlLetsItAct", kFullScreen, {"ab" ESC "\r"}, {1, 1}, {}},
    {"UnknownFinalIsDrawn", kFullScreen, {ESC "[?7h"}, {1, 4}, {{1, 1, "?7h", 0x07}}},
    {"UnknownLetterIsDrawn", kFullScreen, {ESC "[5Z"}, {1, 2}, {{1, 1, "Z", 0x07}}},
    {"ControlInsideSequenceActs", kFullScreen, {"abc" ESC "[5\rX"}, {1, 2}, {{1, 1, "Xbc", 0x07}}},
    {"EscapeInsideSequenceStartsAgain",
     kFullScreen,
     {ESC "[5" ESC "[3C"},
     {1, 4},
     {{1, 1, "   ", 0x07}}},
    {"EraseDisplayDoesNothing", kFullScreen, {"abc" ESC "[2J"}, {1, 4}, {{1, 1, "abc", 0x07}}},
    {"StatusReportDoesNothing", kFullScreen, {"abc" ESC "[6n"}, {1, 4}, {{1, 1, "abc", 0x07}}},
};

class ControlCharacterTest : public EngineCaseTest {};

TEST_P(ControlCharacterTest, ActsOnControl) { runCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ansi, ControlCharacterTest, ::testing::ValuesIn(kControlCases), CaseName);

// Every row starts as '#' on 0x1E, so any cell the form feed touched outside the window would
// show. The blue pen set just before the form feed does not reach the blanked cells, which get
// 0x07.
TEST_F(EngineTest, FormFeedBlanksOnlyTheWindow) {
    for (int row = 1; row <= 25; ++row) fillRow(row, '#', 0x1E);
    AnsiSetWindow(-1, 11, 6, 40, 20);
    AnsiPrint(ESC "[44m\f");
    EXPECT_EQ(textAt(6, 11, 30), std::string(30, ' '));
    EXPECT_EQ(attrAt(6, 11), 0x07);
    EXPECT_EQ(attrAt(20, 40), 0x07);
    EXPECT_EQ(textAt(5, 11, 30), std::string(30, '#'));
    EXPECT_EQ(textAt(21, 11, 30), std::string(30, '#'));
    EXPECT_EQ(textAt(6, 10, 1), "#");
    EXPECT_EQ(textAt(6, 41, 1), "#");
    EXPECT_EQ(attrAt(6, 41), 0x1E);
}

// The bell is a queued speaker tone; printing goes on while it sounds, and a
// second bell waits for the first to end.
TEST_F(EngineTest, BellQueuesSpeakerTone) {
    // When printing returns, only the first bell has started. Its length is expected to be 1.25 ×
    // 54,925,494 ns, about 68.66 ms, to within 1 µs, and the queued second tone starts exactly
    // where the first ends.
    AnsiPrint("a\ab\a");
    auto& speaker = machine_.machine().speaker;
    ASSERT_EQ(speaker.played.size(), 1u);
    EXPECT_EQ(speaker.played.front().frequencyHz, 3140);
    const std::uint64_t length = speaker.played.front().endNs - speaker.played.front().startNs;
    EXPECT_NEAR(static_cast<double>(length), 1.25 * 54'925'494, 1'000);
    ASSERT_EQ(speaker.pending.size(), 1u);
    EXPECT_EQ(speaker.pending.front().startNs, speaker.played.front().endNs);
    EXPECT_EQ(textAt(9, 1, 2), "ab");  // the default window starts on row 9
}

}  // namespace
}  // namespace ansi_testing
