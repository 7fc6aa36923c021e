#pragma once
// Start-up settings shared by the reader's screens: twenty 16-bit values,
// the issue number and the four menu tables. Set once during start-up.
#include <cstdint>
#include <string>
#include <vector>

struct MenuConfigValues {
    std::int16_t ReaderFirstRow;     // article reader's first text row
    std::int16_t ReaderLastRow;      // article reader's last text row
    std::int16_t MainCount;          // main-menu entries
    std::int16_t IntroCount;         // introduction pop-up entries
    std::int16_t ReviewsCount;       // reviews pop-up entries
    std::int16_t TopFiveCount;       // top-five pop-up entries
    std::int16_t MainRow;            // row of the first main-menu entry
    std::int16_t MainColumn;         // column of every main-menu entry
    std::int16_t MainWidth;          // width main-menu entries are filled to
    std::int16_t MainHighlightFore;  // highlighted main-menu entry
    std::int16_t MainHighlightBack;
    std::int16_t MainNormalFore;  // other main-menu entries
    std::int16_t MainNormalBack;
    std::int16_t PopupNormalFore;  // pop-up entries
    std::int16_t PopupNormalBack;
    std::int16_t PopupHighlightFore;  // highlighted pop-up entry
    std::int16_t PopupHighlightBack;
    std::int16_t PopupWindowColour;  // pop-up window and two bevel corners
    std::int16_t PopupLightColour;   // bevel's top and left edges
    std::int16_t PopupDarkColour;    // bevel's bottom and right edges
};

extern MenuConfigValues MenuConfig;
extern std::string IssueNumber;

// 1-based string tables: entry 0 is unused.
extern std::vector<std::string> MainMenuItems;
extern std::vector<std::string> IntroMenuItems;
extern std::vector<std::string> ReviewsMenuItems;
extern std::vector<std::string> TopFiveMenuItems;

// The width the three pop-up tables are filled to.
constexpr int kPopupEntryWidth = 30;

// Start-up steps 7, 8, 10 and 11: issue number, settings, and the four
// tables filled from the constant menu text list.
void SetIssueNumber();
void SetMenuConfig();
void BuildMenuTables();

// Fills `text` with blanks to `width`; a text longer than the width is the
// runtime's "Illegal function call" (a negative count of blanks).
std::string PadMenuText(const std::string& text, int width);

// Back to the state before start-up (tests).
void ResetShellState();
