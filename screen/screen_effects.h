#pragma once
// Whole-screen and window effects through the video BIOS and the CRT status
// port. Rows and columns are 1-based; the scroll routines use only the low
// 8 bits of each argument.
#include <cstdint>

void ScrollWindowDown(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                      std::int16_t lines);
void ScrollWindowUp(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                    std::int16_t lines);
// Wipes the screen with four strips scrolling away in alternating directions.
void CurtainClear();
// Returns after 25 x (count + 1) starts of a blanking interval; at once for 0.
void WaitRetrace(std::int16_t count);
