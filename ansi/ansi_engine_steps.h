#pragma once
// Steps shared by the engine's own files; callers use ansi_engine.h.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ansi/ansi_state.h"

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
    for (int ch = 0; ch < 256; ++ch)
        plain[std::size_t(ch)] = ch != 27 && (ch < 7 || ch > 13 || ch == 11);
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

// The parameter fields of AnsiState, held in locals while the bytes of a
// sequence go by and written back once. Art changes colour every few cells,
// with digits and separators in no order a branch predictor learns, so a
// byte is taken without branching on which of the two it is.
// Inline, so that the fields stay in registers.
class AnsiParameterReader {
public:
    // Takes digits and ";" from `bytes` while they go on, as one byte at a
    // time would; stops before any other byte and before a digit that would
    // pass 1989. Returns how many bytes it took.
    std::size_t read(const std::uint8_t* bytes, std::size_t count) {
        std::size_t taken = 0;
        for (; taken < count; ++taken) {
            const auto digit = static_cast<unsigned>(bytes[taken] - '0');
            const bool isDigit = digit <= 9;
            if (!isDigit && bytes[taken] != ';') break;
            if (isDigit && value_ >= kLargestValueBeforeDigit) break;
            take(isDigit, isDigit ? int(digit) : 0);
        }
        return taken;
    }

    // The store step's first half: keeps the value being built in the next
    // slot when a digit has come and a slot is free. A parameter without
    // digits is skipped, not defaulted; past ten slots the value keeps
    // building and is never stored. Taken twice, the second does nothing.
    void store() { take(false, 0); }

    void writeBack() const {
        AnsiState.ParamValue = value_;
        AnsiState.ParamCount = count_;
        AnsiState.DigitSeen = digitSeen_;
    }

private:
    // A digit that would pass 1989 ends the sequence and is drawn instead.
    static constexpr int kLargestValueBeforeDigit = 199;
    static constexpr std::size_t kSlotCount = std::tuple_size_v<decltype(AnsiStateRecord::Params)>;

    // A digit builds the value; a separator is the store step. Neither
    // branches on which of the two the byte is: the kept value goes to a
    // slot or to a local that is dropped.
    void take(bool isDigit, int digit) {
        const bool kept =
            !isDigit && count_ >= 0 && count_ < std::int16_t(kSlotCount) && digitSeen_ != 0;
        std::int16_t notKept = 0;
        *(kept ? &AnsiState.Params[std::size_t(count_)] : &notKept) = value_;
        const auto built = static_cast<std::int16_t>(value_ * 10 + digit);
        value_ = isDigit ? built : kept ? std::int16_t{0} : value_;
        digitSeen_ = isDigit ? kAnsiOn : kept ? kAnsiOff : digitSeen_;
        count_ = static_cast<std::int16_t>(count_ + (kept ? 1 : 0));
    }

    std::int16_t value_ = AnsiState.ParamValue;
    std::int16_t count_ = AnsiState.ParamCount;
    std::int16_t digitSeen_ = AnsiState.DigitSeen;
};

// AnsiParameterReader::read with the fields written back.
std::size_t AnsiReadParameters(const std::uint8_t* bytes, std::size_t count);
// The store step: keeps the value being built, if any; yields Params[0],
// read as 1 when it is 0.
std::int16_t AnsiStoreParameter();

// Select graphic rendition: the store step, then AnsiApplyRenditions.
void AnsiSelectGraphicRendition();
// Select graphic rendition after its store step: the stored parameters
// (a reset when there are none) applied to Attr in order.
void AnsiApplyRenditions();
