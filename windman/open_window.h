#pragma once
// The window module's one operation: a framed window drawn straight into
// text video memory, appearing at once or exploding from its centre.
#include <cstdint>
#include <string>

// The rectangle (1-based, inclusive) is the window's interior; the frame lies
// one cell outside it. Frame style 1-5 (single, double, double sides, double
// top and bottom, half blocks), any other value a blank border. Explode
// delay 0 draws at once; above 0 the window grows from its centre with
// WaitRetrace(delay) after every frame; below 0 it grows without waiting.
// Shadow 0 none, -1 black and -2 dark grey lower left, -3 or less dark grey
// lower right, 1 or more light shade characters in that attribute. The title
// (empty for none) is cut to the interior width less two and set between
// brackets in the top edge. A rectangle without rows or columns draws
// nothing; whatever falls off the 80 x 25 screen is left out.
void OpenWindow(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                std::int16_t frameStyle, std::int16_t foreground, std::int16_t background,
                std::int16_t explodeDelay, std::int16_t shadow, std::int16_t titleForeground,
                const std::string& title, std::int16_t page, std::int16_t directWrite);
