/*
 * Draws an article in the reader frame and scrolls it one line at a time until Esc. The screen is
 * saved to READ.TMP before clearing and is restored on Esc. The text window spans the reader rows
 * from MenuConfig and is filled first from SectionText entries 1 onward. `top` is the entry shown
 * in the window's first row. Each Up or Down scrolls the window by one row and prints only the
 * entry that comes into view.
 */
#include "issue/read_article.h"

#include "issue/section_text.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "screen/menu_config.h"
#include "screen/screen_effects.h"
#include "screen/screen_images.h"
#include "screen/screen_save.h"
#include "screen/stored_images.h"

namespace {

using pc::keys::code::kDown;
using pc::keys::code::kEsc;
using pc::keys::code::kUp;

constexpr int kTextFore = 7;
constexpr int kTextBack = 0;
const char* const kSaveFile = "READ.TMP";

void printAt(int row, int column, const std::string& text) {
    pc::consoleLocate(row, column);
    pc::consolePrint(text, true);
}

void printEntry(int row, std::int16_t entry) {
    pc::consoleColor(kTextFore, kTextBack);
    printAt(row, 1, SectionTextEntry(entry));
}

}  // namespace

void ReadArticle(const std::string& title, const std::string& author, const std::string& date,
                 std::int16_t& count) {
    const std::int16_t firstRow = MenuConfig.ReaderFirstRow;
    const std::int16_t lastRow = MenuConfig.ReaderLastRow;
    SaveScreen(kSaveFile);
    pc::consoleClear();
    ShowImage(ReaderFrameImage(), 0);
    std::int16_t top = 1;
    // Both rows are inclusive, so the window's row count is their difference plus one.
    const std::int16_t height = std::int16_t(lastRow - firstRow + 1);

    pc::consoleColor(kTextFore, kTextBack);
    for (std::int16_t k = 1; k <= height; ++k) {
        printAt(firstRow + k - 1, 1, SectionTextEntry(k));
    }
    pc::consoleColor(kTextFore, kTextBack);
    printAt(4, 43, title);
    printAt(5, 44, author);
    printAt(6, 52, date);

    for (;;) {
        switch (pc::reduceKey(pc::waitForKey())) {
            case kEsc:
                pc::consoleColor(kTextFore, kTextBack);
                pc::consoleClear();
                RestoreScreen(kSaveFile);
                return;
            case kUp:
                if (top == 1) break;
                --top;
                // The rows move down, which frees the first row for the entry that is now `top`.
                ScrollWindowDown(firstRow, 1, lastRow, 80, 1);
                printEntry(firstRow, top);
                break;
            // With 12 rows and count 30 (29 body lines plus the marker), Down stops once top is
            // 18, with entries 18 to 29 in view. With count -1, top 1 already passes the test, so
            // nothing scrolls.
            case kDown:
                // Stops with the last body line in the last row: the closing
                // marker, entry `count`, never scrolls into view.
                if (top >= count - height) break;
                ++top;
                ScrollWindowUp(firstRow, 1, lastRow, 80, 1);
                // The freed last row gets the entry that sits height - 1 below `top`.
                printEntry(lastRow, std::int16_t(top + height - 1));
                break;
            default: break;
        }
    }
}
