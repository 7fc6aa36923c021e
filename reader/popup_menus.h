#pragma once
// The three pop-up menus of the main menu. Each saves the screen, lists its
// entries in a bevelled window, opens the section behind an entry on Enter
// and puts the screen back on Esc.
#include <cstdint>

// "Editorial", "Contest #1", "Member Listing": sections 1, 8, 9 of file 1.
void ShowIntroMenu();
// The five reviews: sections 2 to 6 of file 1.
void ShowReviewsMenu();
// The five ranked entries: sections 1 to 5 of file 2.
void ShowTopFiveMenu();

// Half of `count`, rounded to the nearest whole number with a half going to
// the even neighbour: the pop-up's top row is 13 minus this.
std::int16_t PopupHalf(std::int16_t count);
