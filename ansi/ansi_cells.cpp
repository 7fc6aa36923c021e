#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
#include "platform/machine.h"

namespace {

constexpr std::uint8_t kBlank = ' ';

// One cell at byte offset `offset` of video memory: character, then attribute.
void storeCell(std::uint16_t offset, std::uint8_t ch) {
    const auto segment = static_cast<std::uint16_t>(AnsiState.VideoSeg);
    pc::poke8(segment, offset, ch);
    pc::poke8(segment, static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(AnsiState.Attr));
}

}  // namespace

void AnsiDrawByte(std::uint8_t ch) {
    const auto offset = static_cast<std::uint16_t>(AnsiState.CellOffset);
    storeCell(offset, ch);
    const auto next = static_cast<std::uint16_t>(offset + 2);
    AnsiState.CellOffset = static_cast<std::int16_t>(next);
    if (AnsiState.CursorCol >= AnsiState.WinRight) {
        // The last column wraps at once, so the cursor never rests past the edge.
        AnsiState.CursorCol = AnsiState.WinLeft;
        AnsiAdvanceRow();
        AnsiUpdateCursor();
        return;
    }
    ++AnsiState.CursorCol;
    if (AnsiState.TrackCursor != 0) AnsiMoveHardwareCursor(next);
}

void AnsiEraseToRightEdge() {
    auto offset = static_cast<std::uint16_t>(AnsiState.CellOffset);
    for (int column = AnsiState.CursorCol; column <= AnsiState.WinRight; ++column) {
        storeCell(offset, kBlank);
        offset = static_cast<std::uint16_t>(offset + 2);
    }
}
