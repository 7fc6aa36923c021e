#pragma once
// The pop-up menus' window: an exploding solid block with a raised bevel
// drawn one cell outside it.
#include <cstdint>

// Opens the window on rows top to bottom, columns left to right (the block
// covers one cell more on every side), then draws the bevel: light top and
// left edges, dark bottom and right edges, corner-coloured top-right and
// bottom-left corners, and a black column just outside each side.
void MenuWindow(std::int16_t windowColour, std::int16_t cornerColour, std::int16_t lightColour,
                std::int16_t darkColour, std::int16_t top, std::int16_t bottom, std::int16_t left,
                std::int16_t right);
