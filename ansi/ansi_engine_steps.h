#pragma once
// Steps shared by the engine's own files; callers use ansi_engine.h.
#include <cstddef>
#include <cstdint>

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

// The four CRT controller writes that place the hardware cursor on the cell
// at byte offset `cellOffset` of video memory.
void AnsiMoveHardwareCursor(std::uint16_t cellOffset);

// Cuts the cursor to the window on every side.
void AnsiClipCursorToWindow();

// Cursor one row down; at the bottom it stays and the window scrolls up.
// The column and CellOffset are the caller's to settle.
void AnsiAdvanceRow();

// Whether plain text shows `ch` as a character: every byte but ESC and the
// controls the engine acts on (bell, backspace, tab, line feed, form feed,
// carriage return).
constexpr bool AnsiIsPlainByte(std::uint8_t ch) {
    return ch != 27 && (ch < 7 || ch > 13 || ch == 11);
}

// Draws `ch` at the cursor in Attr and moves on, wrapping at once past the
// window's right edge.
void AnsiDrawByte(std::uint8_t ch);
// Draws bytes from `bytes` while they are plain; returns how many it drew.
std::size_t AnsiDrawPlainRun(const std::uint8_t* bytes, std::size_t count);

// Blanks from the cursor cell to the window's right edge in Attr.
void AnsiEraseToRightEdge();

// Parameters of a control sequence.
void AnsiBeginSequence();
// The store step: keeps the value being built, if any; yields Params[0],
// read as 1 when it is 0.
std::int16_t AnsiStoreParameter();

// Select graphic rendition over the stored parameters.
void AnsiSelectGraphicRendition();
