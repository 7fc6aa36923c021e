#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi/ansi_state.h"
#include "issue/load_section.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/key_codes.h"
#include "screen/menu_config.h"
#include "virtual_host/test_host.h"
#include "tests/issue/key_wait_camera.h"
#include "tests/issue/reader_state.h"

namespace {

using reading_tests::crlfLines;
using reading_tests::KeyWaitCamera;
using reading_tests::ScreenShot;
using testing_host::TestMachine;

const std::string kPrompt = "Press [ENTER] to continue";

class AnsiSectionViewerTest : public ::testing::Test {
protected:
    void SetUp() override { reading_tests::resetReaderModules(); }

    // Shows section "5" holding `body` (lines after the kind line), leaving
    // with Enter; returns the screen at the wait for Enter.
    ScreenShot show(const std::vector<std::string>& body,
                    std::vector<std::uint16_t> keys = {pc::keys::kEnter}) {
        std::vector<std::string> lines = {"~@~4", "@ANSI@", "other art", "~@~4", "~@~5", "@ANSI@"};
        lines.insert(lines.end(), body.begin(), body.end());
        t.writeFile("TARV1.DAT", crlfLines(lines));
        for (std::uint16_t key : keys) camera.scriptKey(key);
        const auto before = t.screenBytes();
        LoadSection("5", SectionLineCount, 1);
        EXPECT_EQ(camera.keysLeft(), 0u);
        EXPECT_EQ(t.screenBytes(), before);
        EXPECT_FALSE(t.fileExists("ANSI.TMP"));
        EXPECT_FALSE(SectionFileIsOpen());
        EXPECT_EQ(SectionLineCount, 0);
        return camera.shots.at(0);
    }

    static std::string padded(const std::string& text) {
        return text + std::string(80 - text.size(), ' ');
    }

    static void expectPrompt(const ScreenShot& shot) {
        EXPECT_EQ(shot.rowText(25, 28, 52), kPrompt);
        for (int column = 28; column <= 52; ++column) EXPECT_EQ(shot.attrAt(25, column), 0x07);
    }

    TestMachine t;
    KeyWaitCamera camera{t.machine()};
};

TEST_F(AnsiSectionViewerTest, ItemsLandOnRowsFromTwoAndTheFinalScrollLiftsThemOne) {
    const ScreenShot shot = show({"first", "second", "third", "~@~5"});
    EXPECT_EQ(shot.rowText(1), padded("first"));
    EXPECT_EQ(shot.rowText(2), padded("second"));
    EXPECT_EQ(shot.rowText(3), padded("third"));
    for (int row = 4; row <= 24; ++row) EXPECT_EQ(shot.rowText(row), std::string(80, ' ')) << row;
    expectPrompt(shot);
}

TEST_F(AnsiSectionViewerTest, AnEmptySectionShowsOnlyThePrompt) {
    const ScreenShot shot = show({"~@~5"});
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(shot.rowText(row), std::string(80, ' ')) << row;
    EXPECT_EQ(shot.rowText(25), std::string(27, ' ') + kPrompt + std::string(28, ' '));
    expectPrompt(shot);
}

TEST_F(AnsiSectionViewerTest, ArtThatFillsTheWindowEndsOnRow23) {
    std::vector<std::string> body;
    for (int i = 1; i <= 24; ++i) body.push_back("art row " + std::to_string(i));
    body.push_back("~@~5");
    const ScreenShot shot = show(body);
    for (int row = 1; row <= 23; ++row)
        EXPECT_EQ(shot.rowText(row), padded("art row " + std::to_string(row + 1)));
    EXPECT_EQ(shot.rowText(24), std::string(80, ' '));
    expectPrompt(shot);
}

// Art lines are read as items: issue files are written knowing that a comma
// starts a new line and that leading blanks are lost.
TEST_F(AnsiSectionViewerTest, ACommaSplitsAnArtLineAndLeadingBlanksAreLost) {
    const ScreenShot shot = show({"   left,right", "~@~5"});
    EXPECT_EQ(shot.rowText(1), padded("left"));
    EXPECT_EQ(shot.rowText(2), padded("right"));
}

TEST_F(AnsiSectionViewerTest, EscapeSequencesCarryFromItemToItem) {
    // The colour set in one line holds in the next, and a sequence split by a
    // line end is carried out as one.
    const ScreenShot shot = show({"\x1b[1;31mred", "still\x1b[", "44mX", "~@~5"});
    EXPECT_EQ(shot.rowText(1, 1, 3), "red");
    EXPECT_EQ(shot.attrAt(1, 1), 0x0C);
    EXPECT_EQ(shot.attrAt(2, 1), 0x0C);
    EXPECT_EQ(shot.rowText(3, 1, 1), "X");
    EXPECT_EQ(shot.attrAt(3, 1), 0x1C);
    // The final scroll opens row 25 in the colours then in force; the prompt
    // is written over it in light grey on black.
    EXPECT_EQ(shot.attrAt(25, 1), 0x1C);
    EXPECT_EQ(shot.attrAt(25, 80), 0x1C);
    expectPrompt(shot);
}

TEST_F(AnsiSectionViewerTest, OnlyEnterClosesTheViewer) {
    show({"art", "~@~5"},
         {pc::keys::kEsc, pc::keys::forCharacter('x'), std::uint16_t(0x0D00), pc::keys::kEnter});
    EXPECT_EQ(camera.shots.size(), 4u);
}

}  // namespace
