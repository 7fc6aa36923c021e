// Drawing bytes into video memory at the cursor: single cells, runs of plain text and erase-line.
#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
#include "platform/machine.h"

namespace {

constexpr std::uint8_t kBlank = ' ';

// One cell at byte offset `offset` of video memory: character, then the low
// byte of the attribute. The memory is the machine's own text memory, written
// as a plain byte store would on the metal.
void storeCell(pc::Memory& memory, std::uint16_t offset, std::uint8_t ch) {
    const auto segment = static_cast<std::uint16_t>(AnsiState.VideoSeg);
    memory.write8(segment, offset, ch);
    memory.write8(segment, static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(AnsiState.Attr));
}

// Draws one character and moves on; the last column wraps at once, so the
// cursor never rests past the window's edge.
void drawCell(pc::Memory& memory, std::uint8_t ch) {
    const auto offset = static_cast<std::uint16_t>(AnsiState.CellOffset);
    storeCell(memory, offset, ch);
    const auto next = static_cast<std::uint16_t>(offset + 2);
    AnsiState.CellOffset = static_cast<std::int16_t>(next);
    if (AnsiState.CursorCol >= AnsiState.WinRight) {
        AnsiState.CursorCol = AnsiState.WinLeft;
        AnsiAdvanceRow();
        AnsiUpdateCursor();
        return;
    }
    ++AnsiState.CursorCol;
    if (AnsiState.TrackCursor != 0) AnsiMoveHardwareCursor(next);
}

}  // namespace

void AnsiDrawByte(std::uint8_t ch) { drawCell(pc::machine().memory, ch); }

std::size_t AnsiDrawPlainRun(const std::uint8_t* bytes, std::size_t count) {
    pc::Memory& memory = pc::machine().memory;
    std::size_t drawn = 0;
    while (drawn < count && AnsiIsPlainByte(bytes[drawn])) drawCell(memory, bytes[drawn++]);
    return drawn;
}

void AnsiEraseToRightEdge() {
    pc::Memory& memory = pc::machine().memory;
    auto offset = static_cast<std::uint16_t>(AnsiState.CellOffset);
    for (int column = AnsiState.CursorCol; column <= AnsiState.WinRight; ++column) {
        storeCell(memory, offset, kBlank);
        offset = static_cast<std::uint16_t>(offset + 2);
    }
}
