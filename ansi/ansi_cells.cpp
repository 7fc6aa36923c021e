#include "ansi/ansi_cells.h"

#include <algorithm>

#include "ansi/ansi_cursor_debt.h"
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
    memory.write8(segment, static_cast<std::uint16_t>(offset + 1),
                  static_cast<std::uint8_t>(AnsiState.Attr));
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

// How many characters from the cursor on can be drawn as one block: they
// stay short of the window's right edge (the last column wraps, which may
// scroll) and their cursor moves can all be owed.
std::size_t blockLimit(std::size_t count) {
    const std::size_t room =
        AnsiState.CursorCol < AnsiState.WinRight
            ? std::size_t(AnsiState.WinRight - AnsiState.CursorCol)  // characters before the edge
            : 0;
    const std::size_t cells = std::min(count, room);
    if (AnsiState.TrackCursor == 0) return cells;  // no moves to owe
    return std::min(cells, AnsiAffordableCursorMoves());
}

// Stores characters from `bytes` while they are plain, at most `limit`, at
// the cell `offset`; returns how many. The cells lie in one piece of memory
// unless the offset or the address would wrap.
std::size_t storePlainCells(pc::Memory& memory, std::uint16_t offset, const std::uint8_t* bytes,
                            std::size_t limit) {
    const auto segment = static_cast<std::uint16_t>(AnsiState.VideoSeg);
    const std::uint32_t start = pc::Memory::linear(segment, offset);
    std::size_t stored = 0;
    if (offset + 2 * limit <= 0x10000u && start + 2 * limit <= pc::Memory::kSize) {
        std::uint8_t* cells = memory.bytes.data() + start;
        const auto attribute = static_cast<std::uint8_t>(AnsiState.Attr);
        for (; stored < limit && AnsiIsPlainByte(bytes[stored]); ++stored) {
            cells[2 * stored] = bytes[stored];
            cells[2 * stored + 1] = attribute;
        }
    } else {
        for (; stored < limit && AnsiIsPlainByte(bytes[stored]); ++stored) {
            storeCell(memory, static_cast<std::uint16_t>(offset + 2 * stored), bytes[stored]);
        }
    }
    return stored;
}

// Draws the plain characters at the start of `bytes` that fit one block; the
// cursor moves past them, its hardware moves owed. Returns how many.
std::size_t drawBlock(pc::Memory& memory, const std::uint8_t* bytes, std::size_t count) {
    const auto offset = static_cast<std::uint16_t>(AnsiState.CellOffset);
    const std::size_t drawn = storePlainCells(memory, offset, bytes, blockLimit(count));
    const auto next = static_cast<std::uint16_t>(offset + 2 * drawn);
    AnsiState.CellOffset = static_cast<std::int16_t>(next);
    AnsiState.CursorCol = static_cast<std::int16_t>(AnsiState.CursorCol + int(drawn));
    if (AnsiState.TrackCursor != 0 && drawn > 0) AnsiOweCursorMoves(drawn, next);
    return drawn;
}

}  // namespace

void AnsiDrawByte(std::uint8_t ch) { drawCell(pc::machine().memory, ch); }

std::size_t AnsiDrawPlainRun(const std::uint8_t* bytes, std::size_t count) {
    pc::Memory& memory = pc::machine().memory;
    std::size_t drawn = 0;
    for (;;) {
        drawn += drawBlock(memory, bytes + drawn, count - drawn);
        if (drawn == count || !AnsiIsPlainByte(bytes[drawn])) return drawn;
        // The character that wraps, or whose move can no longer be owed.
        drawCell(memory, bytes[drawn++]);
    }
}

void AnsiEraseToRightEdge() {
    pc::Memory& memory = pc::machine().memory;
    auto offset = static_cast<std::uint16_t>(AnsiState.CellOffset);
    for (int column = AnsiState.CursorCol; column <= AnsiState.WinRight; ++column) {
        storeCell(memory, offset, kBlank);
        offset = static_cast<std::uint16_t>(offset + 2);
    }
}
