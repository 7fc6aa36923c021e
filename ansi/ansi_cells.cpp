// Drawing bytes into video memory at the cursor: single cells, runs of plain text and erase-line.
#include <algorithm>

#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace {

constexpr std::uint8_t kBlank = ' ';
// The four CRT controller writes that move the hardware cursor.
constexpr std::uint64_t kCursorMoveNs = 4 * pc::timing::kPortAccessNs;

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

// Of the next `plain` characters, how many can be drawn with their cursor
// moves left out. The CRT controller's cursor registers keep only the last
// move, so that is sound when the character after them moves the cursor
// again without wrapping (a scroll could let a frame be shown between), and
// no one looks at the machine until that character's move is done.
std::size_t unobservedCells(std::size_t plain) {
    const std::size_t room = AnsiState.CursorCol < AnsiState.WinRight
                                 ? std::size_t(AnsiState.WinRight - AnsiState.CursorCol)  // characters before the edge
                                 : 0;
    if (AnsiState.TrackCursor == 0) return std::min(plain - 1, room);  // no port writes, no time
    if (room == 0) return 0;
    if (AnsiState.CrtPort != std::int16_t(pc::kColourCrtPort) && AnsiState.CrtPort != std::int16_t(pc::kMonoCrtPort)) {
        return 0;  // another device's ports may not forget earlier writes
    }
    const std::uint64_t ahead = pc::unobservedNsAhead();
    const std::uint64_t moves = ahead == 0 ? 0 : (ahead - 1) / kCursorMoveNs;  // moves that end before it
    if (moves == 0) return 0;
    return std::min({plain - 1, room - 1, std::size_t(moves - 1)});
}

// Draws `count` characters that stay short of the right edge, their cursor
// moves reduced to the time they take.
void drawCellsUnobserved(pc::Memory& memory, const std::uint8_t* bytes, std::size_t count) {
    auto offset = static_cast<std::uint16_t>(AnsiState.CellOffset);
    const auto segment = static_cast<std::uint16_t>(AnsiState.VideoSeg);
    const std::uint32_t start = pc::Memory::linear(segment, offset);
    const auto attribute = static_cast<std::uint8_t>(AnsiState.Attr);
    if (offset + 2 * count <= 0x10000u && start + 2 * count <= pc::Memory::kSize) {
        // In one piece: neither the offset nor the address wraps.
        std::uint8_t* cells = memory.bytes.data() + start;
        for (std::size_t i = 0; i < count; ++i) {
            cells[2 * i] = bytes[i];
            cells[2 * i + 1] = attribute;
        }
        offset = static_cast<std::uint16_t>(offset + 2 * count);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            storeCell(memory, offset, bytes[i]);
            offset = static_cast<std::uint16_t>(offset + 2);
        }
    }
    AnsiState.CellOffset = static_cast<std::int16_t>(offset);
    AnsiState.CursorCol = static_cast<std::int16_t>(AnsiState.CursorCol + int(count));
    if (AnsiState.TrackCursor != 0) pc::spend(kCursorMoveNs * count);
}

}  // namespace

void AnsiDrawByte(std::uint8_t ch) { drawCell(pc::machine().memory, ch); }

std::size_t AnsiDrawPlainRun(const std::uint8_t* bytes, std::size_t count) {
    pc::Memory& memory = pc::machine().memory;
    std::size_t end = 0;
    while (end < count && AnsiIsPlainByte(bytes[end])) ++end;
    std::size_t drawn = 0;
    while (drawn < end) {
        const std::size_t quiet = unobservedCells(end - drawn);
        drawCellsUnobserved(memory, bytes + drawn, quiet);
        drawn += quiet;
        drawCell(memory, bytes[drawn++]);
    }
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
