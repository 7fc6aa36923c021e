#pragma once
// Hardware cursor moves owed during an interpreter run: the CRT controller's
// cursor registers keep only the last move, so moves that nobody can see
// before the next one are made once, at the end, with their time spent.
#include <cstddef>
#include <cstdint>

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
