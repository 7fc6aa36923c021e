/*
 * Runs the whole reader on a scripted TestMachine and checks what reaches the screen: the title,
 * the main menu and its highlight, and the closing screen. Each test scripts keys on the host. A
 * run ends either when the program closes by itself or when the script runs out and the host
 * throws ScriptExhausted, and runReader turns both into an Ending value. Most scripts start with
 * kLetTimeOut, so the title's timed wait runs its full second and the keys that follow reach the
 * menu. SetUp calls ResetShellState before each test.
 */
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/fatal_error.h"
#include "platform/key_codes.h"
#include "platform/machine.h"
#include "platform/timing.h"
#include "reader/main_program.h"
#include "screen/menu_config.h"
#include "reader/run_reader.h"
#include "screen/stored_images.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::ScriptExhausted;
using testing_host::TestHost;
using testing_host::TestMachine;

// Attributes of a plain main-menu entry and of the highlighted one.
constexpr std::uint8_t kNormal = 0x07;
constexpr std::uint8_t kHighlight = 0x7F;

enum class Ending { ScriptRanOut, ProgramEnded };

// Returns the one row among 7-11 whose column 65 is highlighted, or 0 if none is; the test fails
// if two rows are.
int highlightedRow(const TestMachine& t) {
    int found = 0;
    for (int row = 7; row <= 11; ++row) {
        if (t.attrAt(row, 65) == kHighlight) {
            EXPECT_EQ(found, 0) << "two highlighted entries";
            found = row;
        }
    }
    return found;
}

class MainProgram : public ::testing::Test {
protected:
    void SetUp() override { ResetShellState(); }

    Ending runReader() {
        try {
            const ReaderOutcome outcome = RunReader(t.machine(), t.host());
            // A normal end must report ReaderEnd::Closed, and the fatal message is printed if it
            // does not.
            EXPECT_EQ(outcome.end, ReaderEnd::Closed) << outcome.fatalMessage;
            return Ending::ProgramEnded;
        } catch (const ScriptExhausted&) {
            return Ending::ScriptRanOut;
        }
    }

    TestMachine t;
};

TEST_F(MainProgram, StartUpShowsTheTitleForOneSecondThenTheMenu) {
    std::uint64_t titleShownAt = 0;
    std::uint64_t titleGoneAt = 0;
    const std::uint8_t titleCorner = TitleImage()[0];
    // The hook runs on every frame and records the first time the title is on screen and the first
    // time after that it is gone.
    t.host().onFrame = [&](pc::Machine&) {
        // The title is recognised by three cells: the character and attribute at row 1, column 1,
        // and the character at row 13, column 40, which is offset (12*80+39)*2 in the image.
        const bool title = t.charAt(1, 1) == titleCorner && t.attrAt(1, 1) == TitleImage()[1] &&
                           t.charAt(13, 40) == TitleImage()[(12 * 80 + 39) * 2];
        if (title && titleShownAt == 0) titleShownAt = pc::now();
        if (!title && titleShownAt != 0 && titleGoneAt == 0) titleGoneAt = pc::now();
    };
    EXPECT_EQ(runReader(), Ending::ScriptRanOut);
    // The title must stay for the full timed second, allowing one frame for when the checks happen
    // to fall.
    EXPECT_GT(titleGoneAt - titleShownAt, pc::timing::kSecondNs - pc::timing::kFrameNs);
    EXPECT_EQ(t.rowText(7, 65, 77), "Introduction ");
    EXPECT_EQ(t.rowText(8, 65, 77), "  Reviews    ");
    EXPECT_EQ(t.rowText(9, 65, 77), "   Top 5     ");
    EXPECT_EQ(t.rowText(10, 65, 77), " Interview   ");
    EXPECT_EQ(t.rowText(11, 65, 77), "    Exit     ");
    // The first entry, Introduction, starts highlighted across columns 65-77.
    for (int column = 65; column <= 77; ++column) EXPECT_EQ(t.attrAt(7, column), kHighlight);
    for (int row = 8; row <= 11; ++row) {
        for (int column = 65; column <= 77; ++column) EXPECT_EQ(t.attrAt(row, column), kNormal);
    }
    EXPECT_EQ(IssueNumber, "2");
}

TEST_F(MainProgram, MenuTablesAreFilledToTheirWidths) {
    runReader();
    // The entries checked below start at index 1 of each table.
    ASSERT_EQ(MainMenuItems.size(), 6u);
    ASSERT_EQ(IntroMenuItems.size(), 4u);
    ASSERT_EQ(ReviewsMenuItems.size(), 6u);
    ASSERT_EQ(TopFiveMenuItems.size(), 6u);
    EXPECT_EQ(IntroMenuItems[2], "Contest #1" + std::string(20, ' '));
    const char* scores[] = {"[9.7]", "[9.0]", "[8.9]", "[8.8]", "[8.7]"};
    for (int i = 1; i <= 5; ++i) {
        // Each top-five entry is 30 characters long, with its score in the last five and two
        // spaces before the score.
        EXPECT_EQ(TopFiveMenuItems[std::size_t(i)].size(), 30u);
        EXPECT_EQ(TopFiveMenuItems[std::size_t(i)].substr(25), scores[i - 1]);
        EXPECT_EQ(TopFiveMenuItems[std::size_t(i)].substr(23, 2), "  ");
        // Each review title has 11 to 23 characters before it is padded to 30.
        const std::size_t length = ReviewsMenuItems[std::size_t(i)].find_last_not_of(' ') + 1;
        EXPECT_GE(length, 11u);
        EXPECT_LE(length, 23u);
        EXPECT_EQ(ReviewsMenuItems[std::size_t(i)].size(), 30u);
    }
    EXPECT_EQ(PadMenuText("abc", 5), "abc  ");
    // Text longer than the width is a fatal error rather than being cut short.
    EXPECT_THROW(PadMenuText("abcdef", 5), pc::FatalError);
}

// A named key script and the main-menu row that must be highlighted after it.
struct MoveCase {
    const char* name;
    std::vector<std::uint16_t> keys;
    int row;
};

class MainMenuMoves : public MainProgram, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MainMenuMoves, HighlightMovesAndWraps) {
    for (std::uint16_t key : GetParam().keys) t.host().scriptKey(key);
    EXPECT_EQ(runReader(), Ending::ScriptRanOut);
    EXPECT_EQ(highlightedRow(t), GetParam().row);
}

using pc::keys::forCharacter;
INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuMoves,
    ::testing::Values(
        MoveCase{"DownOnce", {TestHost::kLetTimeOut, pc::keys::kDown}, 8},
        MoveCase{"UpFromTheFirstWrapsToExit", {TestHost::kLetTimeOut, pc::keys::kUp}, 11},
        MoveCase{"DownFromExitWrapsToTheFirst",
                 {TestHost::kLetTimeOut, pc::keys::kUp, pc::keys::kDown},
                 7},
        MoveCase{"CapitalPAndHActLikeDownAndUp",
                 {TestHost::kLetTimeOut, forCharacter('P'), forCharacter('P'), forCharacter('H')},
                 8},
        MoveCase{"SmallLettersAndOtherKeysDoNothing",
                 {TestHost::kLetTimeOut, forCharacter('p'), forCharacter('h'), pc::keys::kLeft},
                 7},
        MoveCase{"TwoUpsReachTheInterviewEntry",
                 {TestHost::kLetTimeOut, pc::keys::kUp, pc::keys::kUp},
                 10}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MainProgram, EscClosesWithTheSlideAndTheClosingLine) {
    t.host().scriptKeys({TestHost::kLetTimeOut, pc::keys::kEsc});
    EXPECT_EQ(runReader(), Ending::ProgramEnded);
    // Closing leaves one line in attribute 0Fh on row 1 and a blank screen below it.
    EXPECT_EQ(t.rowText(1, 1, 38), "Thanks for Reading Taravelle Issue #2 ");
    EXPECT_EQ(t.attrAt(1, 1), 0x0F);
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(t.rowText(row), std::string(80, ' '));
    // consoleRow must report 2 after the closing line.
    EXPECT_EQ(pc::consoleRow(), 2);
}

TEST_F(MainProgram, EnterOnExitEndsLikeEsc) {
    t.host().scriptKeys({TestHost::kLetTimeOut, pc::keys::kUp, pc::keys::kEnter});
    EXPECT_EQ(runReader(), Ending::ProgramEnded);
    EXPECT_EQ(t.rowText(1, 1, 37), "Thanks for Reading Taravelle Issue #2");
}

TEST_F(MainProgram, AKeyDuringTheTitleCutsThePauseAndIsTheMenusFirstKey) {
    // Without kLetTimeOut, this Esc arrives during the title's wait.
    t.host().scriptKeys({pc::keys::kEsc});
    const std::uint64_t start = pc::now();
    EXPECT_EQ(runReader(), Ending::ProgramEnded);
    // Title (about 64 ms of snow-free writes), curtain and slide (a third
    // of a second each), no full second of pause.
    EXPECT_LT(pc::now() - start, pc::timing::kSecondNs);
    EXPECT_EQ(t.rowText(1, 1, 37), "Thanks for Reading Taravelle Issue #2");
}

}  // namespace
