/*
 * Draws a pop-up window as an exploding solid block through OpenWindow, then frames it with bevel
 * cells written one at a time through the console. The bevel sits two cells beyond the requested
 * rectangle and the blank columns three beyond. That places the frame just outside the block,
 * which itself extends one cell past each side.
 */
#include "reader/menu_window.h"

#include <string>

#include "platform/console.h"
#include "windman/open_window.h"

namespace {

constexpr std::int16_t kHalfBlockFrame = 5;
constexpr std::int16_t kExplodeDelay = 15;
constexpr std::int16_t kNoShadow = 0;
constexpr std::int16_t kPage = 0;
constexpr std::int16_t kDirectWrite = -1;
constexpr char kLowerHalf = char(220);
constexpr char kUpperHalf = char(223);
constexpr char kFullBlock = char(219);

// Writes one character at one cell in `colour` on a black background.
void putBevelCell(int row, int column, char character, int colour) {
    pc::consoleLocate(row, column);
    pc::consoleColor(colour, 0);
    pc::consolePrint(std::string(1, character), true);
}

}  // namespace

void MenuWindow(std::int16_t windowColour, std::int16_t cornerColour, std::int16_t lightColour,
                std::int16_t darkColour, std::int16_t top, std::int16_t bottom, std::int16_t left,
                std::int16_t right) {
    // Foreground and background are the same colour, so the half-block frame
    // does not show and the window grows as one solid block.
    OpenWindow(top, left, bottom, right, kHalfBlockFrame, windowColour, windowColour, kExplodeDelay,
               kNoShadow, windowColour, "", kPage, kDirectWrite);

    // The corners are drawn first; the edge loops below start one cell inside them, so they never
    // overwrite a corner.
    putBevelCell(top - 2, left - 2, kLowerHalf, lightColour);
    putBevelCell(top - 2, right + 2, kLowerHalf, cornerColour);
    putBevelCell(bottom + 2, left - 2, kUpperHalf, cornerColour);
    putBevelCell(bottom + 2, right + 2, kUpperHalf, darkColour);
    for (int column = left - 1; column <= right + 1; ++column) {
        putBevelCell(top - 2, column, kLowerHalf, lightColour);
        putBevelCell(bottom + 2, column, kUpperHalf, darkColour);
    }
    for (int row = top - 1; row <= bottom + 1; ++row) {
        putBevelCell(row, left - 2, kFullBlock, lightColour);
        putBevelCell(row, right + 2, kFullBlock, darkColour);
        // A space in colour 7 on black gives a blank column beside each side edge, on the side
        // rows only and not on the two corner rows.
        putBevelCell(row, left - 3, ' ', 7);
        putBevelCell(row, right + 3, ' ', 7);
    }
}
