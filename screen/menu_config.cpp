/*
 * Holds the shared settings and menu tables and fills them. SetMenuConfig loads the twenty values
 * in member order. BuildMenuTables then deals the constant text list out to the four tables in
 * turn, padding each text to its table's width. The tables take their sizes from the counts, so
 * SetMenuConfig must come first.
 */
#include "screen/menu_config.h"

#include <array>
#include <string_view>

#include "platform/fatal_error.h"

MenuConfigValues MenuConfig{};
std::string IssueNumber;
std::vector<std::string> MainMenuItems;
std::vector<std::string> IntroMenuItems;
std::vector<std::string> ReviewsMenuItems;
std::vector<std::string> TopFiveMenuItems;

namespace {

// The constant menu text list, in table order.
constexpr std::array<std::string_view, 18> kMenuTexts = {
    "Introduction",
    "  Reviews",
    "   Top 5",
    " Interview",
    "    Exit",
    "Editorial",
    "Contest #1",
    "Member Listing",
    "Neon Cathedral Pack",
    "Ashfall Collective 07",
    "Quiet Static",
    "Glasswork Anthology",
    "Lowtide Dispatch #3",
    "Vektra - Hollow Sun      [9.7]",
    "Morrow - Tidewalker      [9.0]",
    "Kestrel - Iron Bloom     [8.9]",
    "Null Saint - Verglas     [8.8]",
    "Ochre - Night Ferry      [8.7]",
};

// Starts with a blank entry 0 so the table is 1-based, and advances the shared `next`. With counts
// 5, 3, 5 and 5, the tables take texts 0 to 4, 5 to 7, 8 to 12 and 13 to 17. Past the list's end
// each entry is an empty text, padded to all blanks.
std::vector<std::string> fillTable(std::size_t& next, int count, int width) {
    std::vector<std::string> table(1);
    for (int i = 1; i <= count; ++i) {
        const std::string_view text =
            next < kMenuTexts.size() ? kMenuTexts[next] : std::string_view{};
        ++next;
        table.push_back(PadMenuText(std::string(text), width));
    }
    return table;
}

}  // namespace

void SetIssueNumber() { IssueNumber = "2"; }

void SetMenuConfig() {
    // The values follow member order: MainRow is 7 and MainColumn 65, so the five main entries sit
    // on rows 7 to 11.
    MenuConfig = {11, 22, 5, 3, 5, 5, 7, 65, 13, 15, 7, 7, 0, 0, 7, 15, 1, 7, 15, 8};
}

std::string PadMenuText(const std::string& text, int width) {
    // For example, "Introduction" padded to width 13 gets one blank.
    const int blanks = width - static_cast<int>(text.size());
    if (blanks < 0) pc::raiseFatal("Illegal function call");
    return text + std::string(std::size_t(blanks), ' ');
}

void BuildMenuTables() {
    std::size_t next = 0;
    MainMenuItems = fillTable(next, MenuConfig.MainCount, MenuConfig.MainWidth);
    IntroMenuItems = fillTable(next, MenuConfig.IntroCount, kPopupEntryWidth);
    ReviewsMenuItems = fillTable(next, MenuConfig.ReviewsCount, kPopupEntryWidth);
    TopFiveMenuItems = fillTable(next, MenuConfig.TopFiveCount, kPopupEntryWidth);
}

void ResetShellState() {
    // Value-initialisation zeroes every count, so BuildMenuTables would then make tables holding
    // only entry 0.
    MenuConfig = {};
    IssueNumber.clear();
    MainMenuItems.clear();
    IntroMenuItems.clear();
    ReviewsMenuItems.clear();
    TopFiveMenuItems.clear();
}
