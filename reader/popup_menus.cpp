/*
 * Runs the three pop-up menus through one routine, runPopup, which each public entry point calls
 * with its entry table, entry count, section keys and file number. runPopup saves the screen to a
 * file, draws the window around row 13 and then loops on keys, keeping the selection in local
 * variables. Enter loads a section and stays in the loop; Esc restores the saved screen and
 * returns.
 */
#include "reader/popup_menus.h"

#include <string>
#include <vector>

#include "issue/load_section.h"
#include "issue/section_text.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "screen/menu_config.h"
#include "reader/menu_window.h"
#include "screen/screen_save.h"

namespace {

using pc::keys::code::kDown;
using pc::keys::code::kEnter;
using pc::keys::code::kEsc;
using pc::keys::code::kUp;

// Entries start one column right of the window's left edge, so a 30-character entry ends on
// kRight, column 55.
constexpr int kEntryColumn = 26;
constexpr std::int16_t kLeft = 25;
constexpr std::int16_t kRight = 55;
const char* const kSaveFile = "TEMP.TMP";

// Holds a reference to one of the menu tables, so that table must outlive the call to runPopup.
struct PopupMenu {
    const std::vector<std::string>& entries;  // 1-based
    std::int16_t count;
    std::vector<std::string> sectionKeys;  // 0-based: the key of entry i is sectionKeys[i - 1]
    std::int16_t fileNumber;
};

void writeEntry(const PopupMenu& menu, std::int16_t entry, std::int16_t row, std::int16_t fore,
                std::int16_t back) {
    pc::consoleColor(fore, back);
    pc::consoleLocate(row, kEntryColumn);
    pc::consolePrint(menu.entries[std::size_t(entry)], true);
}

void runPopup(const PopupMenu& menu) {
    SaveScreen(kSaveFile);
    // With IntroCount 3, PopupHalf gives 2, so the window spans rows 11 to 13. With 5 entries the
    // half is also 2, and the window spans rows 11 to 15.
    const std::int16_t top = std::int16_t(13 - PopupHalf(menu.count));
    const std::int16_t bottom = std::int16_t(top + menu.count - 1);
    MenuWindow(MenuConfig.PopupWindowColour, MenuConfig.PopupWindowColour,
               MenuConfig.PopupLightColour, MenuConfig.PopupDarkColour, top, bottom, kLeft, kRight);

    const std::int16_t normalFore = MenuConfig.PopupNormalFore;
    const std::int16_t normalBack = MenuConfig.PopupNormalBack;
    const std::int16_t highlightFore = MenuConfig.PopupHighlightFore;
    const std::int16_t highlightBack = MenuConfig.PopupHighlightBack;
    for (std::int16_t i = 1; i <= menu.count; ++i) {
        writeEntry(menu, i, std::int16_t(top + i - 1), normalFore, normalBack);
    }
    std::int16_t selected = 1;
    std::int16_t selectedRow = top;
    writeEntry(menu, selected, selectedRow, highlightFore, highlightBack);

    for (;;) {
        switch (pc::reduceKey(pc::waitForKey())) {
            case kEsc: RestoreScreen(kSaveFile); return;
            case kUp:
                writeEntry(menu, selected, selectedRow, normalFore, normalBack);
                --selected;
                --selectedRow;
                if (selected == 0) {
                    selected = menu.count;
                    selectedRow = std::int16_t(menu.count + top - 1);
                }
                writeEntry(menu, selected, selectedRow, highlightFore, highlightBack);
                break;
            case kDown:
                writeEntry(menu, selected, selectedRow, normalFore, normalBack);
                ++selected;
                ++selectedRow;
                if (selected == menu.count + 1) {
                    selected = 1;
                    selectedRow = top;
                }
                writeEntry(menu, selected, selectedRow, highlightFore, highlightBack);
                break;
            case kEnter:
                // The section's viewer puts the screen back itself.
                if (std::size_t(selected) <= menu.sectionKeys.size()) {
                    // Only an entry that has a key gets here; Enter on an entry past the end of
                    // sectionKeys leaves the menu as it is.
                    LoadSection(menu.sectionKeys[std::size_t(selected - 1)], SectionLineCount,
                                menu.fileNumber);
                }
                break;
            default: break;
        }
    }
}

}  // namespace

std::int16_t PopupHalf(std::int16_t count) {
    std::int16_t half = std::int16_t(count / 2);
    // Traces: 3 gives 1, which is odd for an odd count, so it becomes 2; 5 gives 2, which is kept;
    // 7 gives 3, which becomes 4. For a negative odd count the step goes down instead, so -3 gives
    // -2.
    if (count % 2 != 0 && half % 2 != 0) half = std::int16_t(half + (count > 0 ? 1 : -1));
    return half;
}

// Each braced list builds a PopupMenu temporary that lives until runPopup returns.
void ShowIntroMenu() { runPopup({IntroMenuItems, MenuConfig.IntroCount, {"1", "8", "9"}, 1}); }

void ShowReviewsMenu() {
    runPopup({ReviewsMenuItems, MenuConfig.ReviewsCount, {"2", "3", "4", "5", "6"}, 1});
}

void ShowTopFiveMenu() {
    runPopup({TopFiveMenuItems, MenuConfig.TopFiveCount, {"1", "2", "3", "4", "5"}, 2});
}
