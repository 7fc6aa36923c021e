#pragma once
// The ANSI display engine's window and cursor: reset, window choice, the
// hardware cursor, scrolling and clearing through the video BIOS, and the
// line start the viewers take before each line of text.
#include <cstdint>

// Resets the engine for the current video mode and sets the default window
// (all columns, rows 9 to the screen's rows minus 3) on the current page.
void AnsiInit();

// `page` -1 keeps the current display page, else selects that page. `left`
// -1 sets the default window and ignores the other values. Any other window
// is taken only when it lies on the screen (1 <= left <= right <= columns,
// 1 <= top <= bottom <= rows); otherwise the previous window stays. The
// cursor and the saved position go to the window's top-left corner.
void AnsiSetWindow(std::int16_t page, std::int16_t left, std::int16_t top, std::int16_t right,
                   std::int16_t bottom);

// Recomputes CellOffset from the cursor and, while tracking, moves the
// hardware cursor there.
void AnsiUpdateCursor();

// Scrolls the window up one line; the new bottom line is blank in Attr.
void AnsiScrollUp();

// Blanks the window in Attr and puts the cursor at its top-left corner.
void AnsiClearWindow();

// Cursor to the window's left edge of the next row, scrolling at the bottom.
void AnsiStartLine();

// 0 leaves the hardware cursor alone; any other value lets it follow.
void AnsiSetCursorTracking(std::int16_t flag);

// The BIOS cursor of page 0: row in the high byte, column in the low, 0-based.
std::int16_t AnsiGetBiosCursor();

std::int16_t AnsiVideoSegment();

// Only stored; music strings are swallowed whatever the switch says.
void AnsiSetMusic(std::int16_t flag);

// Steps for the engine's own files.

// AnsiInit when the engine has never been initialised (VideoSeg still 0),
// so nothing is ever drawn through a segment or port that was not set up.
void AnsiEnsureInitialised();

// The screen size from the BIOS data area, with the fallbacks for adapters
// whose BIOS leaves those bytes at 0.
struct AnsiScreenSize {
    int columns;
    int rows;
};
AnsiScreenSize AnsiReadScreenSize();

// Cuts the cursor to the window on every side.
void AnsiClipCursorToWindow();

// Cursor one row down; at the bottom it stays and the window scrolls up.
// The column and CellOffset are the caller's to settle.
void AnsiAdvanceRow();
