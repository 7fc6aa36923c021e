#pragma once
// The ANSI display engine's one state record. The engine and the viewers
// built on it read and write these fields directly. Every field is a 16-bit
// signed integer; rows and columns are 1-based screen coordinates, also for
// the cursor inside a window; switches are -1 for on and 0 for off.
#include <array>
#include <cstdint>

struct AnsiStateRecord {
    std::int16_t CursorCol;                 // column of the engine's cursor
    std::int16_t CursorRow;                 // row of the engine's cursor
    std::int16_t WinLeft;                   // leftmost window column (inclusive)
    std::int16_t WinTop;                    // top window row (inclusive)
    std::int16_t WinRight;                  // rightmost window column (inclusive)
    std::int16_t WinBottom;                 // bottom window row (inclusive)
    std::int16_t SavedCol;                  // column kept by ESC[s
    std::int16_t SavedRow;                  // row kept by ESC[s
    std::array<std::int16_t, 8> ColourMap;  // ANSI colour 0-7 to PC text colour
    std::int16_t Attr;                      // attribute written beside every character (low byte)
    std::int16_t TrackCursor;               // -1: the hardware cursor follows the engine's cursor
    std::int16_t VideoSeg;     // segment of text video memory (B000h or B800h); 0 before AnsiInit
    std::int16_t Mono;         // -1 in monochrome mode 7: colour selections are ignored
    std::int16_t CrtPort;      // CRT controller index port; its data port is the next one
    std::int16_t PageOffset;   // byte offset of the display page inside VideoSeg
    std::int16_t BytesPerRow;  // bytes of video memory per screen row
    std::int16_t CellOffset;   // byte offset inside VideoSeg of the cell under the cursor
    std::int16_t ParseState;   // 0 ground, 1 after ESC, 2 inside ESC[ ...
    std::int16_t MusicState;   // inside a sequence: 0 none, 1 after "M", 2 inside a music string
    std::int16_t MusicSwitch;  // stored by AnsiSetMusic; nothing depends on it
    std::array<std::int16_t, 10> Params;  // parameter slots of the current sequence
    std::int16_t ParamValue;              // value being built from decimal digits, 0-1989
    std::int16_t ParamCount;              // slots filled so far, 0-10
    std::int16_t DigitSeen;               // -1 once a digit has come since the last stored value
};

extern AnsiStateRecord AnsiState;

// Interpreter states held in ParseState and MusicState.
constexpr std::int16_t kAnsiGround = 0;
constexpr std::int16_t kAnsiEscape = 1;
constexpr std::int16_t kAnsiSequence = 2;
constexpr std::int16_t kAnsiNoMusic = 0;
constexpr std::int16_t kAnsiAfterM = 1;
constexpr std::int16_t kAnsiInMusic = 2;

// The attribute after a reset: light grey on black.
constexpr std::int16_t kAnsiNormalAttr = 0x07;

// Switch values.
constexpr std::int16_t kAnsiOn = -1;
constexpr std::int16_t kAnsiOff = 0;

// Every field 0, as at program start (tests).
void ResetAnsiState();
