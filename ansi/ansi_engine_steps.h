#pragma once
// Steps shared by the engine's own files; callers use ansi_engine.h.
#include <array>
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

// Places the hardware cursor on the cell at byte offset `cellOffset` of video
// memory with the four CRT controller writes. Inside an interpreter run the
// move is owed instead when nothing can look at the machine before the debt
// is paid.
void AnsiMoveHardwareCursor(std::uint16_t cellOffset);

// An interpreter run: while one is open, hardware cursor moves may be owed.
// Its end pays what is owed, so the CRT controller after every run is what
// the moves one by one would have left.
class AnsiCursorDebtScope {
public:
    AnsiCursorDebtScope();
    ~AnsiCursorDebtScope();
    AnsiCursorDebtScope(const AnsiCursorDebtScope&) = delete;
    AnsiCursorDebtScope& operator=(const AnsiCursorDebtScope&) = delete;

private:
    bool wasOpen_;
};

// How many more cursor moves may be owed now; 0 outside a run.
std::size_t AnsiAffordableCursorMoves();
// Owes `moves` cursor moves (at most the affordable number), the last one to
// `cellOffset`.
void AnsiOweCursorMoves(std::size_t moves, std::uint16_t cellOffset);
// Spends the owed moves' time and makes the last of them. Everything that
// spends emulated time or lets anyone look at the machine (BIOS calls, tones)
// pays first.
void AnsiPayCursorDebt();
// Drops any debt without paying it (a reset of the engine).
void AnsiForgetCursorDebt();

// Cuts the cursor to the window on every side.
void AnsiClipCursorToWindow();

// Cursor one row down; at the bottom it stays and the window scrolls up.
// The column and CellOffset are the caller's to settle.
void AnsiAdvanceRow();

// The bytes plain text shows as characters: every byte but ESC and the
// controls the engine acts on (bell, backspace, tab, line feed, form feed,
// carriage return). A table, since drawing asks it of every byte.
inline constexpr std::array<bool, 256> kAnsiPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int ch = 0; ch < 256; ++ch) plain[std::size_t(ch)] = ch != 27 && (ch < 7 || ch > 13 || ch == 11);
    return plain;
}();

constexpr bool AnsiIsPlainByte(std::uint8_t ch) { return kAnsiPlainBytes[ch]; }

// Draws `ch` at the cursor in Attr and moves on, wrapping at once past the
// window's right edge.
void AnsiDrawByte(std::uint8_t ch);
// Draws bytes from `bytes` while they are plain; returns how many it drew.
std::size_t AnsiDrawPlainRun(const std::uint8_t* bytes, std::size_t count);

// Blanks from the cursor cell to the window's right edge in Attr.
void AnsiEraseToRightEdge();

// Parameters of a control sequence.
void AnsiBeginSequence();
// Takes the digits and ";" of a sequence from `bytes` while they go on, as
// one byte at a time would; stops before any other byte and before a digit
// that would pass 1989. Returns how many bytes it took.
std::size_t AnsiReadParameters(const std::uint8_t* bytes, std::size_t count);
// The store step: keeps the value being built, if any; yields Params[0],
// read as 1 when it is 0.
std::int16_t AnsiStoreParameter();

// Select graphic rendition over the stored parameters.
void AnsiSelectGraphicRendition();
