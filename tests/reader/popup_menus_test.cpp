/*
 * Tests the three pop-up menus opened from the main menu: how each one draws its window over a
 * patterned screen, how the arrow keys and H and P move its highlight, and how Enter opens a
 * section of an issue file and comes back. A KeyWaitCamera feeds the scripted keys and takes a
 * ScreenShot at each key wait, so shots[0] is the pop-up as first drawn and each later shot
 * follows one key. run always ends the script with Esc to close the pop-up, then checks that every
 * key was taken. After each pop-up the screen must be back to its bytes from before, and its
 * temporary files must be gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ansi/ansi_state.h"
#include "issue/section_text.h"
#include "platform/key_codes.h"
#include "screen/menu_config.h"
#include "reader/popup_menus.h"
#include "virtual_host/test_host.h"
#include "tests/issue/key_wait_camera.h"
#include "tests/issue/reader_state.h"

namespace {

using reading_tests::crlfLines;
using reading_tests::KeyWaitCamera;
using reading_tests::ScreenShot;
using testing_host::TestMachine;

constexpr std::uint8_t kWindow = 0x77;     // light grey on light grey
constexpr std::uint8_t kEntry = 0x70;      // black on light grey
constexpr std::uint8_t kHighlight = 0x1F;  // white on blue
// Bevel attributes: light edges along the top and left, dark edges along the bottom and right, and
// 07h at the two corners where a light edge meets a dark one.
constexpr std::uint8_t kLight = 0x0F;
constexpr std::uint8_t kCorner = 0x07;
constexpr std::uint8_t kDark = 0x08;
constexpr std::uint8_t kBlack = 0x07;  // the blank columns beside the bevel

TEST(PopupHalf, RoundsHalvesToTheEvenNeighbour) {
    // PopupHalf halves a count and rounds an exact half to the even integer: 3 gives 1.5 and so 2,
    // 5 gives 2.5 and so 2, and 11 gives 5.5 and so 6.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2},
                                                    {6, 3}, {7, 4}, {9, 4}, {11, 6}};
    for (auto [count, half] : cases)
        EXPECT_EQ(PopupHalf(std::int16_t(count)), half) << "count " << count;
}

class PopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The modules are reset and the menu tables rebuilt, so each test starts from the same
        // tables.
        reading_tests::resetReaderModules();
        BuildMenuTables();
        // A patterned screen, so that every cell a pop-up must not touch is
        // seen to keep its character and attribute.
        for (std::uint16_t cell = 0; cell < 2000; ++cell) {
            // Cell n gets character 'a'+n%26 and attribute (n*7)&0xFF, so neighbouring cells
            // differ in both bytes.
            t.machine().memory.write16(0xB800, std::uint16_t(cell * 2),
                                       std::uint16_t(((cell * 7) & 0xFF) << 8 | ('a' + cell % 26)));
        }
    }

    // Runs `popup` with `keys`, then Esc.
    void run(const std::function<void()>& popup, std::vector<std::uint16_t> keys) {
        for (std::uint16_t key : keys) camera.scriptKey(key);
        camera.scriptKey(pc::keys::kEsc);
        popup();
        // Every scripted key, the closing Esc included, must be taken by the pop-up.
        EXPECT_EQ(camera.keysLeft(), 0u);
    }

    // The row whose entry bar is highlighted.
    static int highlightedRow(const ScreenShot& shot) {
        // A row counts only if both end columns of the 30-column bar, 26 and 55, are highlighted;
        // 0 means no row is, and if several are, the last one wins.
        int found = 0;
        for (int row = 1; row <= 25; ++row) {
            if (shot.attrAt(row, 26) == kHighlight && shot.attrAt(row, 55) == kHighlight)
                found = row;
        }
        return found;
    }

    TestMachine t;
    KeyWaitCamera camera{t.machine()};
};

// What one pop-up draws.
struct Geometry {
    const char* name;
    std::function<void()> popup;
    // Index 0 of the table is not drawn; the top entry row shows index 1.
    const std::vector<std::string>* entries;
    // The first and last entry rows, one-based.
    int top;
    int bottom;
};

TEST_F(PopupMenuTest, DrawsItsWindowBevelAndEntries) {
    const std::vector<Geometry> cases = {
        {"introduction", ShowIntroMenu, &IntroMenuItems, 11, 13},
        {"reviews", ShowReviewsMenu, &ReviewsMenuItems, 11, 15},
        {"top five", ShowTopFiveMenu, &TopFiveMenuItems, 11, 15},
    };
    for (const Geometry& c : cases) {
        SCOPED_TRACE(c.name);
        camera.shots.clear();
        // The screen bytes before opening, used both for the cells the pop-up must leave and for
        // the restored screen.
        const auto before = t.screenBytes();
        run(c.popup, {});
        // With no keys but the closing Esc there is a single key wait, and so one shot.
        ASSERT_EQ(camera.shots.size(), 1u);
        const ScreenShot& shot = camera.shots[0];
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) {
                SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
                // The window reaches one row above and one row below the entries, and the bevel's
                // top and bottom edges lie one row further out.
                const bool blockRow = row >= c.top - 1 && row <= c.bottom + 1;
                const bool entryRow = row >= c.top && row <= c.bottom;
                std::uint8_t character = 0;
                std::uint8_t attribute = 0;
                if (entryRow && column >= 26 && column <= 55) {
                    character = std::uint8_t(
                        (*c.entries)[std::size_t(row - c.top + 1)][std::size_t(column - 26)]);
                    attribute = row == c.top ? kHighlight : kEntry;
                } else if (entryRow && column >= 25 && column <= 55) {
                    character = ' ';
                    attribute = kWindow;
                } else if (blockRow && column >= 24 && column <= 56) {
                    // These cells are light grey on light grey, so their characters cannot be seen
                    // and only the attribute is checked.
                    character = shot.charAt(row, column);  // the hidden half-block frame
                    attribute = kWindow;
                } else if (blockRow && column == 23) {
                    // Column 23 takes character 219 in the light attribute and column 57 takes it
                    // in the dark one, forming the bevel's sides.
                    character = 219;
                    attribute = kLight;
                } else if (blockRow && column == 57) {
                    character = 219;
                    attribute = kDark;
                } else if (blockRow && (column == 22 || column == 58)) {
                    // The columns just outside the bevel are blanked in 07h rather than left as
                    // they were.
                    character = ' ';
                    attribute = kBlack;
                } else if (row == c.top - 2 && column >= 23 && column <= 57) {
                    character = 220;
                    attribute = column == 57 ? kCorner : kLight;
                } else if (row == c.bottom + 2 && column >= 23 && column <= 57) {
                    character = 223;
                    attribute = column == 23 ? kCorner : kDark;
                } else {
                    // Every other cell must keep the pattern byte at offset
                    // ((row-1)*80+column-1)*2.
                    const std::size_t cell = std::size_t(((row - 1) * 80 + column - 1) * 2);
                    character = before[cell];
                    attribute = before[cell + 1];
                }
                ASSERT_EQ(shot.charAt(row, column), character);
                ASSERT_EQ(shot.attrAt(row, column), attribute);
            }
        }
        // Closing must restore the whole screen, and none of the pop-ups may leave TEMP.TMP
        // behind.
        EXPECT_EQ(t.screenBytes(), before);
        EXPECT_FALSE(t.fileExists("TEMP.TMP"));
    }
}

// The highlighted row after each key.
struct NavigationCase {
    const char* name;
    std::function<void()> popup;
    std::vector<std::uint16_t> keys;
    std::vector<int> rows;
};

TEST_F(PopupMenuTest, MovesTheHighlightAndWrapsAround) {
    const std::uint16_t up = pc::keys::kUp;
    const std::uint16_t down = pc::keys::kDown;
    // In the first case, Up from row 11 wraps to 13 and a second Up moves to 12; in the top-five
    // case, P moves to 12, H back to 11, and another H wraps to 15.
    const std::vector<NavigationCase> cases = {
        {"Up on the first entry wraps to the last", ShowIntroMenu, {up, up}, {13, 12}},
        {"Down on the last entry wraps to the first",
         ShowIntroMenu,
         {down, down, down},
         {12, 13, 11}},
        {"five entries", ShowReviewsMenu, {up, down, down}, {15, 11, 12}},
        {"capital H and P",
         ShowTopFiveMenu,
         {pc::keys::forCharacter('P'), pc::keys::forCharacter('H'), pc::keys::forCharacter('H')},
         {12, 11, 15}},
        {"other keys do nothing",
         ShowReviewsMenu,
         {pc::keys::forCharacter('p'), pc::keys::kLeft, pc::keys::kTab},
         {11, 11, 11}},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera.shots.clear();
        const auto before = t.screenBytes();
        run(c.popup, c.keys);
        // There is one shot before the first key and one after each key; the closing Esc is
        // followed by no shot.
        ASSERT_EQ(camera.shots.size(), c.keys.size() + 1);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            // shots[i+1] is the screen after key i, and it is compared with rows[i].
            EXPECT_EQ(highlightedRow(camera.shots[i + 1]), c.rows[i]) << "after key " << i + 1;
        }
        EXPECT_EQ(t.screenBytes(), before);
    }
}

// Every entry opens its own section of its own file. Each section is an
// article titled after its file and key, so the reader shows which it is.
TEST_F(PopupMenuTest, EnterOpensTheEntrysSectionAndComesBackToTheSameEntry) {
    auto issueFile = [](int file, int lastKey) {
        std::vector<std::string> lines;
        // Sections are written from lastKey down to 1, so the order in the file differs from the
        // key order, and an entry must reach its key's section wherever it lies.
        for (int key = lastKey; key >= 1; --key) {
            const std::string marker = "~@~" + std::to_string(key);
            // Each section is the marker, a title naming the file and the key, an author line, a
            // date line and one line of text, closed by the same marker.
            lines.insert(lines.end(),
                         {marker, "file " + std::to_string(file) + " key " + std::to_string(key),
                          "Author", "Date", "text", marker});
        }
        return crlfLines(lines);
    };
    t.writeFile("TARV1.DAT", issueFile(1, 9));
    t.writeFile("TARV2.DAT", issueFile(2, 5));

    struct Opening {
        std::function<void()> popup;
        int entry;
        std::string title;
    };
    // Intro entries 1-3 open keys 1, 8 and 9 of TARV1.DAT, review entries 1 and 5 open keys 2 and
    // 6, and top-five entries 1 and 4 open keys 1 and 4 of TARV2.DAT.
    const std::vector<Opening> cases = {
        {ShowIntroMenu, 1, "file 1 key 1"},   {ShowIntroMenu, 2, "file 1 key 8"},
        {ShowIntroMenu, 3, "file 1 key 9"},   {ShowReviewsMenu, 1, "file 1 key 2"},
        {ShowReviewsMenu, 5, "file 1 key 6"}, {ShowTopFiveMenu, 1, "file 2 key 1"},
        {ShowTopFiveMenu, 4, "file 2 key 4"},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.title);
        camera.shots.clear();
        bool bothSaveFiles = false;
        // Shots 0 to entry-1 show the pop-up as the Downs move to the entry, so the reader's wait
        // is shot number entry.
        const std::size_t readerWait = std::size_t(c.entry);
        camera.beforeShot = [&](pc::Machine&, std::size_t wait) {
            if (wait == readerWait)
                bothSaveFiles = t.fileExists("TEMP.TMP") && t.fileExists("READ.TMP");
        };
        // entry-1 Downs reach the entry, Enter opens it and Esc leaves the reader; run then adds
        // the Esc that closes the pop-up.
        std::vector<std::uint16_t> keys(std::size_t(c.entry - 1), pc::keys::kDown);
        keys.insert(keys.end(), {pc::keys::kEnter, pc::keys::kEsc});
        const auto before = t.screenBytes();
        run(c.popup, keys);
        // entry pop-up shots, then the reader's shot, then the pop-up's shot after returning.
        ASSERT_EQ(camera.shots.size(), std::size_t(c.entry) + 2);
        const ScreenShot& reader = camera.shots[readerWait];
        // The title is read from row 4, starting at column 43.
        EXPECT_EQ(reader.rowText(4, 43, 42 + int(c.title.size())), c.title);
        EXPECT_TRUE(bothSaveFiles);
        // Back in the pop-up: the same screen as before Enter.
        EXPECT_EQ(camera.shots[readerWait + 1].bytes, camera.shots[readerWait - 1].bytes);
        EXPECT_EQ(t.screenBytes(), before);
        // Once the pop-up has closed, both temporary files must have been removed.
        EXPECT_FALSE(t.fileExists("TEMP.TMP"));
        EXPECT_FALSE(t.fileExists("READ.TMP"));
    }
}

}  // namespace
