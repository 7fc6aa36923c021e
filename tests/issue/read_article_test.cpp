/*
 * Tests the article reader. Each test fills SectionText as the loader would, scripts keys on a
 * KeyWaitCamera that takes one screenshot at every key wait, runs ReadArticle, and then checks the
 * shots. The header values sit at fixed columns of rows 4 to 6, and the body sits in a twelve-row
 * window on rows 11 to 22. Every other cell comes from ReaderFrameImage. Esc is scripted last so
 * the reader returns. SetUp resets the section and shell state and the menu settings, which the
 * reader reads as globals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "issue/read_article.h"
#include "issue/section_text.h"
#include "platform/key_codes.h"
#include "screen/menu_config.h"
#include "screen/stored_images.h"
#include "virtual_host/test_host.h"
#include "tests/issue/key_wait_camera.h"

namespace {

using reading_tests::KeyWaitCamera;
using reading_tests::ScreenShot;
using testing_host::TestMachine;

// The window's first and last screen rows, twelve in all, so the entries shown run from top to top
// + 11.
constexpr int kFirstRow = 11;
constexpr int kLastRow = 22;

// Pads text to a full row so a row comparison also checks that the rest of the row is blank; text
// must not be longer than width.
std::string padded(const std::string& text, std::size_t width = 80) {
    return text + std::string(width - text.size(), ' ');
}

class ReadArticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before every test stops state left by one test, or by an earlier case in a
        // loop, from changing the next.
        ResetSectionState();
        ResetShellState();
        SetMenuConfig();
    }

    // SectionText as the loader leaves an article of `bodyLines` lines; -1
    // stands for a missing key (all entries empty).
    void loadBody(int bodyLines) {
        // Clearing first keeps the lines of an earlier, longer load out of the window, because the
        // scroll cases reload the same fixture.
        ClearSectionText();
        if (bodyLines < 0) {
            // A count of -1 is what ReadArticle receives for a missing key; with the entries
            // cleared, every row is empty.
            count = -1;
            return;
        }
        for (int i = 1; i <= bodyLines; ++i)
            SectionText[std::size_t(i)] = "line " + std::to_string(i);
        // The closing marker follows the body and is included in count, so 20 body lines give
        // count 21 with the marker at entry 21.
        SectionText[std::size_t(bodyLines + 1)] = "~@~1";
        count = std::int16_t(bodyLines + 1);
    }

    // Runs the reader with `keys`, then Esc.
    void read(std::vector<std::uint16_t> keys, const std::string& title = "Title",
              const std::string& author = "Author", const std::string& date = "Date") {
        // Keys are handed out one per key wait, in order; the Esc added last ends the reader so
        // that ReadArticle returns.
        for (std::uint16_t key : keys) camera.scriptKey(key);
        camera.scriptKey(pc::keys::kEsc);
        ReadArticle(title, author, date, count);
    }

    // The window shows entries `top` to `top` + 11 in light grey on black.
    void expectWindow(const ScreenShot& shot, int top) const {
        for (int row = kFirstRow; row <= kLastRow; ++row) {
            // Window row 11 shows entry top and row 22 shows entry top + 11; for example, top 9
            // shows entries 9 to 20.
            EXPECT_EQ(shot.rowText(row), padded(SectionText[std::size_t(top + row - kFirstRow)]))
                << "row " << row;
            // The colour is checked only where an entry has text.
            if (!SectionText[std::size_t(top + row - kFirstRow)].empty()) {
                EXPECT_EQ(shot.attrAt(row, 1), 0x07);
            }
        }
    }

    TestMachine t;
    // Declared after t because members are built in declaration order and the camera needs t's
    // machine.
    KeyWaitCamera camera{t.machine()};
    std::int16_t count = 0;
};

TEST_F(ReadArticleTest, ShowsTheHeaderAndTheFirstTwelveLinesInTheFrame) {
    loadBody(20);
    read({});
    // With only the closing Esc scripted, there is exactly one key wait and so one shot.
    ASSERT_EQ(camera.shots.size(), 1u);
    const ScreenShot& shot = camera.shots[0];
    expectWindow(shot, 1);
    // The title starts at column 43, the author at 44 and the date at 52; each comparison runs to
    // column 79.
    EXPECT_EQ(shot.rowText(4, 43, 79), padded("Title", 37));
    EXPECT_EQ(shot.rowText(5, 44, 79), padded("Author", 36));
    EXPECT_EQ(shot.rowText(6, 52, 79), padded("Date", 28));
    EXPECT_EQ(shot.attrAt(4, 43), 0x07);
    // Everything outside the values and the window is the frame picture.
    const std::uint8_t* frame = ReaderFrameImage();
    // Rows 4 to 6 hold the values and rows 11 to 22 the window; every other row must match the
    // frame picture cell for cell.
    for (int row : {1, 2, 3, 7, 8, 9, 10, 23, 24, 25}) {
        for (int column = 1; column <= 80; ++column) {
            // Each cell is two bytes, character then attribute, in row order over 80 columns; row
            // 2, column 1 is byte 160.
            const std::size_t cell = std::size_t(((row - 1) * 80 + column - 1) * 2);
            ASSERT_EQ(shot.charAt(row, column), frame[cell]) << row << "," << column;
            ASSERT_EQ(shot.attrAt(row, column), frame[cell + 1]) << row << "," << column;
        }
    }
    // Row 4 before column 43 keeps the frame's label text, ending just before the title value.
    EXPECT_EQ(shot.rowText(4, 35, 42), std::string("Title ") + char(250) + ' ');
}

// Which entry stands in the window's first row after each key.
struct ScrollCase {
    const char* name;
    int bodyLines;
    std::vector<std::uint16_t> keys;
    // One entry per key, giving the entry in window row 11 after that key; shot 0 comes before any
    // key.
    std::vector<int> topAfterEachKey;
};

const std::uint16_t kUp = pc::keys::kUp;
const std::uint16_t kDown = pc::keys::kDown;

// Top stops at count - 12, so the last body line rests on row 22. With 20 lines, count 21 stops
// top at 9, showing entries 9 to 20 with the marker at 21 out of view. With 13 lines, count 14
// stops top at 2. With 12 or 11 lines, top stays at 1.
const std::vector<ScrollCase> kScrollCases = {
    // A short article shows its closing marker line in the window; issue
    // files are written with that in mind.
    {"11 lines never scroll", 11, {kDown, kUp}, {1, 1}},
    {"12 lines fill the window and never scroll", 12, {kDown, kUp}, {1, 1}},
    {"13 lines scroll one step", 13, {kDown, kDown, kUp, kUp}, {2, 2, 1, 1}},
    {"a missing key never scrolls", -1, {kDown, kUp}, {1, 1}},
    {"scrolling stops with the last body line in the last row",
     20,
     {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kUp},
     {2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 8}},
    {"capital P and H act as Down and Up",
     13,
     {pc::keys::forCharacter('P'), pc::keys::forCharacter('H')},
     {2, 1}},
    {"other keys do nothing",
     13,
     {pc::keys::kEnter, pc::keys::kLeft, pc::keys::forCharacter('p'), pc::keys::kPageDown},
     {1, 1, 1, 1}},
};

TEST_F(ReadArticleTest, ScrollsWithinTheArticle) {
    for (const ScrollCase& c : kScrollCases) {
        SCOPED_TRACE(c.name);
        // Clearing the shots lets shot i + 1 stand for the screen after key i + 1 in every case.
        camera.shots.clear();
        loadBody(c.bodyLines);
        read(c.keys);
        // One shot per scripted key plus one for the closing Esc.
        ASSERT_EQ(camera.shots.size(), c.keys.size() + 1);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            SCOPED_TRACE("after key " + std::to_string(i + 1));
            expectWindow(camera.shots[i + 1], c.topAfterEachKey[i]);
        }
    }
}

TEST_F(ReadArticleTest, ScrollingMovesTheWindowAndPrintsOnlyTheNewLine) {
    loadBody(30);
    // Marks a cell of the window while the reader waits for its second key:
    // a scroll carries the mark along, a redraw would wipe it.
    camera.scriptKeys({kDown, kDown, kUp, pc::keys::kEsc});
    // beforeShot runs just before each screenshot. At wait 1, after the first Down, it writes '*'
    // straight into text memory at row 15, column 70.
    camera.beforeShot = [](pc::Machine& machine, std::size_t wait) {
        if (wait == 1)
            machine.memory.write8(0xB800, std::uint16_t(((15 - 1) * 80 + 70 - 1) * 2), '*');
    };
    ReadArticle("T", "A", "D", count);
    ASSERT_EQ(camera.shots.size(), 4u);
    // Down moves cells up a row and Up moves them back, so the mark survives only if the reader
    // scrolls the window instead of repainting it.
    EXPECT_EQ(camera.shots[1].charAt(15, 70), '*');
    EXPECT_EQ(camera.shots[2].charAt(14, 70), '*');
    EXPECT_EQ(camera.shots[3].charAt(15, 70), '*');
}

TEST_F(ReadArticleTest, LongHeaderValuesWrapByTheConsoleRule) {
    loadBody(1);
    const std::string title39(39, 'T');
    read({}, title39, "Author", "Date");
    const ScreenShot& shot = camera.shots.at(0);
    // Too long for columns 43-80: the title moves to row 5, column 1, and the
    // author then overwrites it from column 44.
    EXPECT_EQ(shot.rowText(4, 43, 79), std::string(37, ' '));
    // Thirty-nine characters starting at column 43 would pass column 80, so the title is printed
    // from row 5, column 1 instead.
    EXPECT_EQ(shot.rowText(5, 1, 39), std::string(39, 'T'));
    EXPECT_EQ(shot.rowText(5, 44, 49), "Author");

    camera.shots.clear();
    // Each value here ends exactly at column 80: 43 + 38 - 1, 44 + 37 - 1 and 52 + 29 - 1.
    read({}, std::string(38, 'T'), std::string(37, 'A'), std::string(29, 'D'));
    const ScreenShot& fits = camera.shots.at(0);
    EXPECT_EQ(fits.rowText(4, 43, 80), std::string(38, 'T'));
    EXPECT_EQ(fits.rowText(5, 44, 80), std::string(37, 'A'));
    EXPECT_EQ(fits.rowText(6, 52, 80), std::string(29, 'D'));
}

TEST_F(ReadArticleTest, EscPutsTheScreenBackAndLeavesNoSaveFile) {
    loadBody(13);
    // Gives every cell a different character and attribute pattern, so any cell the reader fails
    // to restore shows as a mismatch.
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            t.machine().memory.write16(
                0xB800, std::uint16_t(((row - 1) * 80 + column - 1) * 2),
                std::uint16_t(((row * 3 + column) & 0xFF) << 8 | ('A' + row)));
        }
    }
    const auto before = t.screenBytes();
    read({kDown, kUp});
    EXPECT_EQ(t.screenBytes(), before);
    // Leaving with Esc must leave no READ.TMP behind.
    EXPECT_FALSE(t.fileExists("READ.TMP"));
}

}  // namespace
