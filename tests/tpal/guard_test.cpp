/*
 * Checks the guard each palette routine runs first. Outside colour text modes 0 to 3 every listed
 * routine returns without a port write, console output or file; before InitTPALDriver each prints
 * only a reminder framed by blank lines. guardedOperations packages the routines as callables so
 * both guard tests loop over the same set, and the file routines also check that the caller's name
 * and status come back as given. Further tests fix the mode predicate, how the reminder ends a
 * begun line, and how initialisation captures the DAC.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/console.h"
#include "platform/video_bios.h"
#include "tests/tpal/palette_fixture.h"
#include "tpal/tpal.h"

namespace tpal_test {
namespace {

// name feeds SCOPED_TRACE so a failure says which routine broke the guard.
struct Operation {
    const char* name;
    std::function<void()> call;
};

// Every routine that starts with the mode and initialisation tests.
std::vector<Operation> guardedOperations() {
    return {
        {"BlackOutPalette", [] { BlackOutPalette(); }},
        {"FadeInPalette", [] { FadeInPalette(10); }},
        {"FadeOutPalette", [] { FadeOutPalette(10); }},
        {"SetPaletteLevel", [] { SetPaletteLevel(30); }},
        {"LoadPaletteFile",
         [] {
             // A name without a dot would be completed to GUARD.PAL by a routine that got past the
             // guard, and the nonzero status would be overwritten on a failed load, so both must
             // come back unchanged.
             std::string name = "GUARD";
             std::int16_t status = 5;
             LoadPaletteFile(name, status);
             EXPECT_EQ(name, "GUARD") << "the name is completed only after the guard";
             EXPECT_EQ(status, 5);
         }},
        {"SavePaletteFile",
         [] {
             std::string name = "GUARD";
             SavePaletteFile(name);
             EXPECT_EQ(name, "GUARD");
         }},
    };
}

class GuardInMode : public PaletteTest, public ::testing::WithParamInterface<std::uint8_t> {
protected:
    // GetParam is usable in a parameterised fixture's constructor, so each instantiation builds
    // its machine in the mode under test.
    GuardInMode() : PaletteTest(GetParam()) {}
};

// The mode test comes first: in a graphics or monochrome mode nothing is
// captured and no operation touches the DAC, the screen or a file, not even
// to say that the library is not initialised.
TEST_P(GuardInMode, EveryOperationIsSilent) {
    // In a non-colour-text mode initialisation captures nothing, leaving SavedPalette empty.
    loadDac(palette_);
    InitTPALDriver();
    EXPECT_TRUE(SavedPalette.empty());
    EXPECT_EQ(NotColourTextMode(), -1);
    log_.clear();
    // The cursor is moved off the home position so that any printing, including the reminder,
    // would show as a changed row or column.
    pc::consoleLocate(5, 10);
    for (const Operation& operation : guardedOperations()) {
        SCOPED_TRACE(operation.name);
        operation.call();
        EXPECT_TRUE(log_.empty());
        EXPECT_EQ(pc::consoleRow(), 5);
        EXPECT_EQ(pc::consoleColumn(), 10);
        EXPECT_FALSE(machine_.fileExists("GUARD.PAL"));
    }
    EXPECT_EQ(machine_.machine().dac.entries, palette_);
}

// Mode 7 stands for monochrome text and 13h for graphics; the lambda turns each into a readable
// test name.
INSTANTIATE_TEST_SUITE_P(Modes, GuardInMode, ::testing::Values(std::uint8_t{7}, std::uint8_t{0x13}),
                         [](const auto& modeInfo) {
                             return modeInfo.param == 7 ? "Monochrome7" : "Graphics13h";
                         });

using GuardTest = PaletteTest;

TEST_F(GuardTest, TheColourTextModesAreZeroToThree) {
    // NotColourTextMode returns 0 for modes 0 to 3 and -1 for the sampled others.
    for (int mode : {0, 1, 2, 3}) {
        pc::setVideoMode(std::uint8_t(mode));
        EXPECT_EQ(NotColourTextMode(), 0) << int(mode);
    }
    for (int mode : {4, 7, 0x0D, 0x13}) {
        pc::setVideoMode(std::uint8_t(mode));
        EXPECT_EQ(NotColourTextMode(), -1) << int(mode);
    }
}

// The fixture never calls InitTPALDriver here, so every routine meets the uninitialised state.
// From row 5, column 1 the reminder leaves row 5 blank, prints on row 6, leaves row 7 blank and
// parks the cursor at row 8, column 1.
TEST_F(GuardTest, BeforeInitialisationEachOperationOnlyPrintsTheReminder) {
    for (const Operation& operation : guardedOperations()) {
        SCOPED_TRACE(operation.name);
        pc::consoleClear();
        pc::consoleLocate(5, 1);
        operation.call();
        EXPECT_EQ(machine_.rowText(5), std::string(80, ' '));
        EXPECT_EQ(machine_.rowText(6, 1, 52),
                  "You must call 'InitTPALDriver' to use this function!");
        EXPECT_EQ(machine_.rowText(7), std::string(80, ' '));
        EXPECT_EQ(pc::consoleRow(), 8);
        EXPECT_EQ(pc::consoleColumn(), 1);
        EXPECT_TRUE(log_.empty());
        EXPECT_FALSE(machine_.fileExists("GUARD.PAL"));
    }
}

TEST_F(GuardTest, TheReminderEndsALineAlreadyBegun) {
    // The text is printed without ending its line, so the cursor waits at row 1, column 9.
    pc::consolePrint("Palette:", false);
    ShowInitRequired();
    // The reminder's first line break ends the begun line instead of leaving a blank one, so the
    // message starts on row 2 and the cursor ends on row 4.
    EXPECT_EQ(machine_.rowText(1, 1, 9), "Palette: ");
    EXPECT_EQ(machine_.rowText(2, 1, 10), "You must c");
    EXPECT_EQ(pc::consoleRow(), 4);
}

TEST_F(GuardTest, InitialisationCapturesTheDacEachTimeItIsCalled) {
    loadDac(palette_);
    InitTPALDriver();
    // 772 bytes: the 4-byte lead plus 256 entries of three components.
    EXPECT_EQ(SavedPalette.size(), 772u);
    EXPECT_EQ(SavedPalette, paletteString(palette_));
    loadDac(darkened(palette_, 10));
    InitTPALDriver();
    EXPECT_EQ(SavedPalette, paletteString(darkened(palette_, 10)));
}

// Re-initialising in graphics mode neither clears nor replaces the earlier capture, but the mode
// guard still stops the fade.
TEST_F(GuardTest, AGraphicsModeLaterKeepsTheCapturedPaletteAndSilencesTheLibrary) {
    initialiseWithDistinctPalette();
    pc::setVideoMode(0x13);
    InitTPALDriver();
    EXPECT_EQ(SavedPalette, paletteString(palette_));
    FadeOutPalette(10);
    EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace tpal_test
