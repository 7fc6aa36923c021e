// Music strings (ESC [ M F ... Ctrl-N) are swallowed whole: never played,
// never shown. An "M" not followed by "F" is dropped and the byte after it
// is taken as plain text.
#include <string>

#include "ansi/ansi_engine.h"
#include "tests/ansi/engine_fixture.h"

namespace ansi_testing {
namespace {

// A few expectations need explaining. An ESC inside a music string ends it, and "[5C" then moves
// the cursor from column 1 to 6. A CR right after a dropped "M" still acts and returns to column
// 1. Ctrl-N outside music is drawn as an ordinary glyph. An empty run list means nothing visible
// is expected.
const EngineCase kMusicCases[] = {
    {"MusicStringDrawsNothing",
     kFullScreen,
     {ESC "[MFT120 O3 L8 CDEFGAB\x0e"},
     {1, 1},
     {{1, 1, "  ", 0x07}}},
    {"TextAfterMusicStringIsDrawn", kFullScreen, {ESC "[MFCDE\x0eX"}, {1, 2}, {{1, 1, "X ", 0x07}}},
    {"MusicStringSwallowsControlCharacters",
     kFullScreen,
     {"ab" ESC "[MF\r\n\b\t\x0c\x07"
      "ab\x0e"},
     {1, 3},
     {{1, 1, "ab ", 0x07}, {2, 1, " ", 0x07}}},
    {"MusicStringSwallowsSequenceLetters", kFullScreen, {ESC "[MF[5H;m\x0e"}, {1, 1}, {}},
    {"EscapeEndsMusicStringAndStartsSequence",
     kFullScreen,
     {ESC "[MFabc" ESC "[5C"},
     {1, 6},
     {{1, 1, "     ", 0x07}}},
    {"MusicStringRunsAcrossStrings",
     kFullScreen,
     {ESC "[MFabc", "def\r\n", "ghi\x0eX"},
     {1, 2},
     {{1, 1, "X ", 0x07}}},
    {"MWithoutFDropsM", kFullScreen, {ESC "[MB"}, {1, 2}, {{1, 1, "B ", 0x07}}},
    {"MAfterParameterDropsM", kFullScreen, {ESC "[2Mx"}, {1, 2}, {{1, 1, "x ", 0x07}}},
    {"EscapeAfterMStartsSequence", kFullScreen, {ESC "[M" ESC "[3C"}, {1, 4}, {}},
    {"ControlAfterMActs", kFullScreen, {"ab" ESC "[M\r"}, {1, 1}, {{1, 1, "ab", 0x07}}},
    {"ShiftOutOutsideMusicIsDrawn", kFullScreen, {"\x0e"}, {1, 2}, {{1, 1, "\x0e", 0x07}}},
};

class MusicStringTest : public EngineCaseTest {};

// GetParam yields one case per instance, and CaseName gives each instance its name.
TEST_P(MusicStringTest, SwallowsMusic) { runCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ansi, MusicStringTest, ::testing::ValuesIn(kMusicCases), CaseName);

// MusicSwitch becomes -1 here (see the init tests), so music is turned on. Even so, neither the
// played list nor the pending queue gets a note. A BEL inside the string makes no sound either.
TEST_F(EngineTest, MusicStringPlaysNoTone) {
    AnsiSetMusic(-1);
    AnsiPrint(ESC "[MFT120 CDE\x07\x0e");
    EXPECT_TRUE(machine_.machine().speaker.played.empty());
    EXPECT_TRUE(machine_.machine().speaker.pending.empty());
}

}  // namespace
}  // namespace ansi_testing
