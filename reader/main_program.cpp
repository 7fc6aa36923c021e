/*
 * Runs the reader's start-up sequence, then the main menu's key loop until the closing screen ends
 * the program. The main menu's selection is kept in two file-level values, the entry number and
 * its screen row. drawMainMenu sets them, moveHighlight changes them and writeMainEntry reads
 * them, and the row always equals MainRow plus the entry minus one. Enter hands control to a
 * pop-up menu or the interview, and the same loop resumes afterwards with the highlight unchanged.
 * Esc or the Exit entry reaches ShowClosingScreen, which does not return.
 */
#include "reader/main_program.h"

#include <cstdint>

#include "issue/ansi_viewers.h"
#include "platform/console.h"
#include "platform/fatal_error.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "platform/video_bios.h"
#include "screen/menu_config.h"
#include "reader/popup_menus.h"
#include "screen/screen_effects.h"
#include "screen/screen_images.h"
#include "screen/stored_images.h"
#include "tpal/tpal.h"

namespace {

using pc::keys::code::kDown;
using pc::keys::code::kEnter;
using pc::keys::code::kEsc;
using pc::keys::code::kUp;

// 1-based index into MainMenuItems of the highlighted entry; MainSelectedRow is the row it is
// drawn on.
std::int16_t MainSelected = 1;
std::int16_t MainSelectedRow = 0;

void writeMainEntry(std::int16_t fore, std::int16_t back) {
    pc::consoleColor(fore, back);
    pc::consoleLocate(MainSelectedRow, MenuConfig.MainColumn);
    pc::consolePrint(MainMenuItems[std::size_t(MainSelected)], true);
}

void drawMainMenu() {
    pc::consoleColor(MenuConfig.MainNormalFore, MenuConfig.MainNormalBack);
    for (int i = 1; i <= MenuConfig.MainCount; ++i) {
        pc::consoleLocate(MenuConfig.MainRow + i - 1, MenuConfig.MainColumn);
        pc::consolePrint(MainMenuItems[std::size_t(i)], true);
    }
    pc::consoleLocate(MenuConfig.MainRow, MenuConfig.MainColumn);
    pc::consoleColor(MenuConfig.MainHighlightFore, MenuConfig.MainHighlightBack);
    pc::consolePrint(MainMenuItems[1], true);
    MainSelected = 1;
    MainSelectedRow = MenuConfig.MainRow;
}

// Redraws the old entry in normal colours, steps both values together and wraps past either end.
// With MainRow 7 and MainCount 5, Up from entry 1 gives entry 0, which becomes entry 5 on row 11.
void moveHighlight(int step) {
    writeMainEntry(MenuConfig.MainNormalFore, MenuConfig.MainNormalBack);
    MainSelected = std::int16_t(MainSelected + step);
    MainSelectedRow = std::int16_t(MainSelectedRow + step);
    if (MainSelected == 0) {
        MainSelected = MenuConfig.MainCount;
        MainSelectedRow = std::int16_t(MenuConfig.MainCount + MenuConfig.MainRow - 1);
    } else if (MainSelected == MenuConfig.MainCount + 1) {
        MainSelected = 1;
        MainSelectedRow = MenuConfig.MainRow;
    }
    writeMainEntry(MenuConfig.MainHighlightFore, MenuConfig.MainHighlightBack);
}

void openSelectedEntry() {
    switch (MainSelected) {
        case 1: ShowIntroMenu(); break;
        case 2: ShowReviewsMenu(); break;
        case 3: ShowTopFiveMenu(); break;
        case 4: ShowInterview(); break;
        // Exit closes the program; ShowClosingScreen never returns, so nothing runs after it.
        case 5: ShowClosingScreen();
        default: break;
    }
}

[[noreturn]] void runMainMenu() {
    for (;;) {
        switch (pc::reduceKey(pc::waitForKey())) {
            // ShowClosingScreen never returns, so control does not reach the Up case.
            case kEsc: ShowClosingScreen();
            case kUp: moveHighlight(-1); break;
            case kDown: moveHighlight(+1); break;
            case kEnter: openSelectedEntry(); break;
            default: break;
        }
    }
}

}  // namespace

void RunMainProgram() {
    pc::setVideoMode(3);
    InitTPALDriver();
    pc::consoleClear();
    ShowImage(TitleImage(), 0);
    pc::waitForKeyPressOrTimeout(pc::timing::kSecondNs);
    CurtainClear();
    SetIssueNumber();
    // SetMenuConfig must run before BuildMenuTables and drawMainMenu, which take their counts,
    // widths, rows and colours from MenuConfig.
    SetMenuConfig();
    ShowImage(MenuBackgroundImage(), 0);
    BuildMenuTables();
    drawMainMenu();
    runMainMenu();
}

void ShowClosingScreen() {
    pc::consoleColor(7, 0);
    // Twenty-five one-line scrolls of the 25-row, 80-column window push the screen's contents down
    // and off the bottom, one row per call.
    for (int i = 0; i < 25; ++i) ScrollWindowDown(1, 1, 25, 80, 1);
    pc::consoleClear();
    pc::consoleColor(15, 0);
    pc::consolePrint("Thanks for Reading Taravelle Issue #" + IssueNumber, true);
    pc::endProgram();
}
