#include "ansi/ansi_cursor_debt.h"

#include "ansi/ansi_state.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/timing.h"

namespace {

constexpr std::uint8_t kCursorLocationHigh = 14;
constexpr std::uint8_t kCursorLocationLow = 15;
// The four CRT controller writes of one move.
constexpr std::uint64_t kCursorMoveNs = 4 * pc::timing::kPortAccessNs;

struct CursorDebt {
    bool open = false;             // inside an interpreter run: moves may be owed
    std::size_t owedMoves = 0;     // moves left out so far, the last one included
    std::size_t movesLeft = 0;     // further moves that still end before anyone can look
    std::uint16_t cellOffset = 0;  // where the last owed move puts the cursor
};

CursorDebt debt;

// The controller counts character cells from the start of video memory.
void writeCursorLocation(std::uint16_t cellOffset) {
    const auto location = static_cast<std::uint16_t>(cellOffset / 2);
    const auto index = static_cast<std::uint16_t>(AnsiState.CrtPort);
    const auto data = static_cast<std::uint16_t>(index + 1);
    pc::outPort(index, kCursorLocationHigh);
    pc::outPort(data, static_cast<std::uint8_t>(location >> 8));
    pc::outPort(index, kCursorLocationLow);
    pc::outPort(data, static_cast<std::uint8_t>(location & 0xFF));
}

// How many moves, counted from the first one owed, end before the next
// retrace or tone; none while a bus monitor watches every write, and none
// through ports that are not the CRT controller's, which may not forget
// earlier writes. The clock stands still while moves are owed: everything
// else that spends time pays the debt first.
std::size_t movesBeforeAnyoneLooks() {
    if (AnsiState.CrtPort != std::int16_t(pc::kColourCrtPort) &&
        AnsiState.CrtPort != std::int16_t(pc::kMonoCrtPort)) {
        return 0;
    }
    const std::uint64_t ahead = pc::unobservedNsAhead();
    return ahead == 0 ? 0 : std::size_t((ahead - 1) / kCursorMoveNs);
}

}  // namespace

AnsiCursorDebtScope::AnsiCursorDebtScope() : wasOpen_(debt.open) { debt.open = true; }

AnsiCursorDebtScope::~AnsiCursorDebtScope() {
    AnsiPayCursorDebt();
    debt.open = wasOpen_;
}

std::size_t AnsiAffordableCursorMoves() {
    if (!debt.open) return 0;
    if (debt.owedMoves == 0) debt.movesLeft = movesBeforeAnyoneLooks();
    return debt.movesLeft;
}

void AnsiOweCursorMoves(std::size_t moves, std::uint16_t cellOffset) {
    debt.owedMoves += moves;
    debt.movesLeft -= moves;
    debt.cellOffset = cellOffset;
}

void AnsiPayCursorDebt() {
    if (debt.owedMoves == 0) return;
    const std::size_t moves = debt.owedMoves;
    debt.owedMoves = 0;
    debt.movesLeft = 0;
    // The left-out moves' time, then the last move itself, at the moment it
    // would have been made.
    pc::spend(kCursorMoveNs * (moves - 1));
    writeCursorLocation(debt.cellOffset);
}

void AnsiMoveHardwareCursor(std::uint16_t cellOffset) {
    if (AnsiAffordableCursorMoves() > 0) {
        AnsiOweCursorMoves(1, cellOffset);
        return;
    }
    AnsiPayCursorDebt();
    writeCursorLocation(cellOffset);
}

void AnsiForgetCursorDebt() { debt = CursorDebt{}; }
