/*
 * Tests NextSectionKey and ShowExtendedAnsi. prepare fills the first SectionText entries as lines
 * already on screen and opens TARV1.DAT on the rest of the issue. run then scripts Enter and calls
 * the viewer with the count and a key. Afterwards it checks that the screen was restored, that no
 * EXTA.TMP remains and that the section file is closed. The tests check how the count, SectionText
 * and the screen look after reading the next section. These cover an extended ANSI section, an
 * article header, another kind of item, a very long section and a count past the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ansi/ansi_state.h"
#include "issue/ansi_viewers.h"
#include "issue/next_section_key.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/fatal_error.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "screen/menu_config.h"
#include "virtual_host/test_host.h"
#include "tests/issue/key_wait_camera.h"
#include "tests/issue/reader_state.h"

namespace {

using reading_tests::crlfLines;
using reading_tests::KeyWaitCamera;
using reading_tests::ScreenShot;
using testing_host::fatalMessage;
using testing_host::TestMachine;

TEST(NextSectionKey, RoundsTheKeysValueToEvenAndAddsOne) {
    // The key is read as a number, rounded half to even, and one is added. For example, 2.5
    // becomes 2 then 3, and 3.5 becomes 4 then 5. Blanks inside the key are ignored, so " 1 2 "
    // reads as 12, and text after the number is ignored. A key that is not a number counts as 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1", "2"},  {"2.5", "3"},  {"3.5", "5"}, {" 1 2 ", "13"}, {"abc", "1"},
        {"7x", "8"}, {"-0.5", "1"}, {"-3", "-2"}, {"1E1", "11"},   {"32766", "32767"},
    };
    for (const auto& [key, next] : cases) EXPECT_EQ(NextSectionKey(key), next) << "key " << key;
    // A result past 32767 is fatal, both just over (32767 + 1) and far over (1E9).
    EXPECT_EQ(fatalMessage([] { NextSectionKey("32767"); }), "Overflow");
    EXPECT_EQ(fatalMessage([] { NextSectionKey("1E9"); }), "Overflow");
}

class ExtendedAnsiViewerTest : public ::testing::Test {
protected:
    void SetUp() override { reading_tests::resetReaderModules(); }

    // SectionText holds "shown k" lines; SectionFile is open on `rest`.
    void prepare(int currentLines, const std::vector<std::string>& rest) {
        // Entries 1 to currentLines stand for the lines the viewer draws before the next
        // section's.
        for (int i = 1; i <= currentLines; ++i)
            SectionText[std::size_t(i)] = "shown " + std::to_string(i);
        t.writeFile("TARV1.DAT", crlfLines(rest));
        OpenSectionFile("TARV1.DAT");
    }

    // Runs the viewer, leaving with Enter; returns the screen at that wait.
    ScreenShot run(std::int16_t& count, const std::string& key) {
        camera.scriptKey(pc::keys::kEnter);
        const auto before = t.screenBytes();
        ShowExtendedAnsi(count, 0, key);
        // Whatever the viewer drew, the screen must be put back as it was before the call.
        EXPECT_EQ(t.screenBytes(), before);
        EXPECT_FALSE(t.fileExists("EXTA.TMP"));
        EXPECT_FALSE(SectionFileIsOpen());
        return camera.shots.at(0);
    }

    static std::string padded(const std::string& text) {
        return text + std::string(80 - text.size(), ' ');
    }

    TestMachine t;
    KeyWaitCamera camera{t.machine()};
};

TEST_F(ExtendedAnsiViewerTest, ShowsTheCurrentLinesThenTheNextSectionsLinesLessFour) {
    prepare(6, {"~@~4", "@EXTANSI@", "next 1", "next 2", "next 3", "~@~4"});
    std::int16_t count = 6;
    const ScreenShot shot = run(count, "3");
    // The count comes back as 2, and rows 7 and 8 show two new lines after the six shown ones.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(SectionText[1], "next 1");
    EXPECT_EQ(SectionText[4], "~@~4");
    EXPECT_EQ(SectionText[5], "shown 5");  // entries above the new lines keep their text
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(shot.rowText(row), padded("shown " + std::to_string(row)));
    EXPECT_EQ(shot.rowText(7), padded("next 1"));
    EXPECT_EQ(shot.rowText(8), padded("next 2"));
    EXPECT_EQ(shot.rowText(9), std::string(80, ' '));
    EXPECT_EQ(shot.rowText(25, 28, 52), "Press [ENTER] to continue");
}

TEST_F(ExtendedAnsiViewerTest, AnArticleHeaderIsSkipped) {
    prepare(5, {"~@~6", "Title", "Author", "Date", "body", "~@~6"});
    std::int16_t count = 5;
    const ScreenShot shot = run(count, "5");
    // With the title, author and date lines skipped, the body line lands in entry 1 and shows
    // right after the five shown lines.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(SectionText[1], "body");
    EXPECT_EQ(shot.rowText(6), padded("body"));
}

TEST_F(ExtendedAnsiViewerTest, AnotherItemLeavesSectionTextAsItWas) {
    prepare(6, {"~@~9", "@ANSI@", "art", "~@~9"});
    std::int16_t count = 6;
    const ScreenShot shot = run(count, "3");
    EXPECT_EQ(count, 2);
    // For a non-extended item, the entries keep the shown lines, which are drawn a second time
    // from row 7.
    EXPECT_EQ(SectionText[1], "shown 1");
    EXPECT_EQ(shot.rowText(7), padded("shown 1"));
    EXPECT_EQ(shot.rowText(8), padded("shown 2"));
}

TEST_F(ExtendedAnsiViewerTest, ALongNextSectionIsNotStoredPastTheLastEntry) {
    std::vector<std::string> rest = {"~@~2", "@EXTANSI@"};
    for (int i = 1; i <= 1500; ++i) rest.push_back("n" + std::to_string(i));
    rest.push_back("~@~2");
    prepare(0, rest);
    std::int16_t count = 4;
    run(count, "1");
    // Entries 1 to 999 hold the first 999 lines, and entry 1000 holds the closing marker, the last
    // line read; nothing is stored past 1000.
    EXPECT_EQ(SectionText[999], "n999");
    EXPECT_EQ(SectionText[1000], "~@~2");
}

TEST_F(ExtendedAnsiViewerTest, ACountBeyondSectionTextIsFatal) {
    prepare(0, {"~@~2"});
    // 1001 is past SectionText's last entry, 1000, so the viewer stops with a subscript error.
    std::int16_t count = 1001;
    camera.scriptKey(pc::keys::kEnter);
    EXPECT_EQ(fatalMessage([&] { ShowExtendedAnsi(count, 0, "1"); }), "Subscript out of range");
}

// One queued key is taken before each of the 7 + 3 lines: ten queued Enter
// presses are all gone before the viewer asks for Enter.
TEST_F(ExtendedAnsiViewerTest, AKeyPressedWhileDrawingIsDroppedBeforeEachLine) {
    prepare(7, {"~@~2", "@EXTANSI@", "a", "b", "c", "d", "e", "~@~2"});
    for (int i = 0; i < 10; ++i) pc::pushKey(pc::keys::kEnter);
    std::int16_t count = 7;
    run(count, "1");
    EXPECT_EQ(camera.shots.size(), 1u);
    // All ten queued presses are dropped (7 + 3 lines), so the camera's Enter is met at the only
    // wait, and row 10 shows the third new line.
    EXPECT_EQ(camera.shots.at(0).rowText(10, 1, 1), "c");
}

}  // namespace
