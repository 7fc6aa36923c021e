/*
 * Emulates the video BIOS on the current machine: mode set, cursor set and get, cell read and
 * window scroll. The bios* services and the one-argument setVideoMode first spend a BIOS call's
 * emulated time. They then work on the BIOS data area and the text segment, so the mode, columns,
 * page size and active page written by setVideoMode are what later calls read. CRT registers 14/15
 * follow the active page's cursor only through biosSetCursor.
 */
#include "platform/video_bios.h"

#include <algorithm>
#include <cstring>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace pc {

namespace {

struct ModeInfo {
    std::uint8_t columns;
    std::uint16_t pageSize;
    bool text;
};

// Modes 0-1 give 40 columns and 2 KiB pages (40x25x2 = 2000 bytes); 2, 3 and 7 give 80 columns and
// 4 KiB pages; graphics modes get 16 KiB, and unlisted modes 80 columns.
ModeInfo infoFor(std::uint8_t mode) {
    switch (mode) {
        case 0:
        case 1: return {40, 0x0800, true};
        case 2:
        case 3:
        case 7: return {80, 0x1000, true};
        case 4:
        case 5:
        case 0x0D:
        case 0x13: return {40, 0x4000, false};
        default: return {80, 0x4000, false};
    }
}

std::uint8_t bdaByte(const Machine& m, std::uint16_t offset) {
    return m.memory.read8(bda::kSegment, offset);
}
std::uint16_t bdaWord(const Machine& m, std::uint16_t offset) {
    return m.memory.read16(bda::kSegment, offset);
}

// Mode 7 alone uses the monochrome text segment; every other mode, graphics included, answers the
// colour one.
std::uint16_t segmentFor(const Machine& m) {
    return bdaByte(m, bda::kVideoMode) == 7 ? kMonoTextSegment : kColourTextSegment;
}

bool isTextMode(const Machine& m) {
    std::uint8_t mode = bdaByte(m, bda::kVideoMode);
    return mode <= 3 || mode == 7;
}

// The hardware cursor follows the active page's BIOS cursor.
void programHardwareCursor(Machine& m, std::uint8_t row, std::uint8_t column) {
    // Location is in cells from video memory's start: page start 4096 bytes is cell 2048, so row
    // 2, column 5 on 80 columns is 2048 + 165 = 2213, high byte in register 14.
    std::uint16_t columns = bdaByte(m, bda::kColumns);
    std::uint16_t location =
        std::uint16_t(bdaWord(m, bda::kPageStart) / 2 + row * columns + column);
    m.crtc.registers[14] = std::uint8_t(location >> 8);
    m.crtc.registers[15] = std::uint8_t(location & 0xFF);
}

// The bytes of `cells` cells from segment:offset, when they lie in one
// piece: neither the 16-bit offset nor the 1 MiB address wraps inside them.
// Otherwise nullptr, and the caller goes cell by cell through the wrapping
// accessors.
std::uint8_t* contiguousCells(Memory& memory, std::uint16_t segment, std::uint16_t offset,
                              int cells) {
    const std::uint32_t bytes = std::uint32_t(cells) * 2;
    const std::uint32_t start = Memory::linear(segment, offset);
    // 80 cells at offset 0xFF80 need 160 bytes; 0xFF80 + 160 = 0x10020 passes 0x10000, so the run
    // is split and nullptr comes back.
    if (std::uint32_t(offset) + bytes > 0x10000u || start + bytes > Memory::kSize) return nullptr;
    return memory.bytes.data() + start;
}

// Blank cells (a space in `fill`) over `count` cells that lie in one piece;
// sixteen cells at a time, in the memory's byte order whatever the host's.
void blankCells(std::uint8_t* cells, int count, std::uint8_t fill) {
    constexpr int kPatternCells = 16;
    std::uint8_t pattern[2 * kPatternCells];
    for (int i = 0; i < kPatternCells; ++i) {
        pattern[2 * i] = ' ';
        pattern[2 * i + 1] = fill;
    }
    // Whole groups of sixteen go in with one memcpy, the leftover cells one by one: 85 cells are
    // five groups and five single cells.
    int c = 0;
    for (; c + kPatternCells <= count; c += kPatternCells)
        std::memcpy(cells + 2 * c, pattern, sizeof pattern);
    for (; c < count; ++c) {
        cells[2 * c] = ' ';
        cells[2 * c + 1] = fill;
    }
}

void scroll(bool up, std::uint8_t lines, std::uint8_t fill, std::uint8_t top, std::uint8_t left,
            std::uint8_t bottom, std::uint8_t right) {
    Machine& m = machine();
    spend(timing::kBiosCallNs);
    // Outside text mode the call still costs its BIOS time but leaves memory untouched.
    if (!isTextMode(m)) return;
    const int columns = bdaByte(m, bda::kColumns);
    const int rows = bdaByte(m, bda::kRowsMinusOne) + 1;
    // The BIOS keeps the rectangle on the screen.
    const int bottomRow = std::min<int>(bottom, rows - 1);
    const int rightColumn = std::min<int>(right, columns - 1);
    // A top or left beyond the clipped bottom or right leaves an empty rectangle, so nothing
    // moves.
    if (top > bottomRow || left > rightColumn) return;
    const int height = bottomRow - top + 1;
    const int width = rightColumn - left + 1;
    const int moved = (lines == 0 || lines >= height) ? height : lines;

    const std::uint16_t segment = segmentFor(m);
    // The page base is active page times page size, e.g. page 1 of mode 3 starts at offset 0x1000.
    const std::uint16_t pageStart =
        std::uint16_t(bdaByte(m, bda::kActivePage) * bdaWord(m, bda::kPageSize));
    auto cellOffset = [&](int row, int column) {
        return std::uint16_t(pageStart + (row * columns + column) * 2);
    };
    auto copyRow = [&](int from, int to) {
        std::uint8_t* target = contiguousCells(m.memory, segment, cellOffset(to, left), width);
        const std::uint8_t* source =
            contiguousCells(m.memory, segment, cellOffset(from, left), width);
        const std::size_t bytes = std::size_t(width) * 2;
        // Rows of an odd screen shape can overlap once offsets wrap; those
        // keep the cell-by-cell order.
        if (target != nullptr && source != nullptr &&
            (target + bytes <= source || source + bytes <= target)) {
            std::memcpy(target, source, bytes);
            return;
        }
        for (int c = left; c <= rightColumn; ++c) {
            m.memory.write16(segment, cellOffset(to, c),
                             m.memory.read16(segment, cellOffset(from, c)));
        }
    };
    auto blankRow = [&](int row) {
        if (std::uint8_t* cells =
                contiguousCells(m.memory, segment, cellOffset(row, left), width)) {
            blankCells(cells, width, fill);
            return;
        }
        for (int c = left; c <= rightColumn; ++c) {
            // The attribute goes in the high byte so write16 stores it at the odd address after
            // the space.
            m.memory.write16(segment, cellOffset(row, c), std::uint16_t((fill << 8) | ' '));
        }
    };
    // Whole-width rows follow one another in memory: the rows that stay
    // move as one block, as the row-by-row copy would move them.
    auto moveWholeRows = [&](int from, int to, int count) {
        // A zero count means everything is blanked and nothing moves; memmove because source and
        // target rows overlap when fewer lines move than stay.
        if (width != columns || count <= 0) return false;
        std::uint8_t* target =
            contiguousCells(m.memory, segment, cellOffset(to, 0), count * columns);
        const std::uint8_t* source =
            contiguousCells(m.memory, segment, cellOffset(from, 0), count * columns);
        if (target == nullptr || source == nullptr) return false;
        std::memmove(target, source, std::size_t(count) * std::size_t(columns) * 2);
        return true;
    };
    // Height 25 scrolled up by 1 keeps 24 rows, which move up one while the bottom row is blanked.
    const int kept = height - moved;
    // A whole-width rectangle in one piece, as a window the width of the
    // screen scrolls at each line end: the rows that stay move as one
    // block and the freed rows are blanked in one pass.
    if (width == columns) {
        if (std::uint8_t* block =
                contiguousCells(m.memory, segment, cellOffset(top, 0), height * columns)) {
            const std::size_t rowBytes = std::size_t(columns) * 2;
            const std::size_t keptBytes = std::size_t(kept) * rowBytes;
            const std::size_t movedBytes = std::size_t(moved) * rowBytes;
            if (up) {
                // Up moves the kept rows from `moved` rows below to the block's top and blanks the
                // bottom rows; down does the reverse.
                std::memmove(block, block + movedBytes, keptBytes);
                blankCells(block + keptBytes, moved * columns, fill);
            } else {
                std::memmove(block + movedBytes, block, keptBytes);
                blankCells(block, moved * columns, fill);
            }
            // Time is charged per cell of the whole rectangle, not per cell moved: 80 by 25 costs
            // 2000 x 6600 ns = 13.2 ms.
            spend(std::uint64_t(height) * std::uint64_t(width) * timing::kScrollCellNs);
            return;
        }
    }
    if (up) {
        if (!moveWholeRows(top + moved, top, kept)) {
            // Up copies top to bottom and down copies bottom to top, so each source row is read
            // before it is overwritten.
            for (int r = top; r + moved <= bottomRow; ++r) copyRow(r + moved, r);
        }
        for (int r = bottomRow - moved + 1; r <= bottomRow; ++r) blankRow(r);
    } else {
        if (!moveWholeRows(top, top + moved, kept)) {
            for (int r = bottomRow; r - moved >= top; --r) copyRow(r - moved, r);
        }
        for (int r = top; r < top + moved; ++r) blankRow(r);
    }
    spend(std::uint64_t(height) * std::uint64_t(width) * timing::kScrollCellNs);
}

}  // namespace

void loadDefaultPalette(Machine& m) {
    // Entries 0-63 hold the EGA colours the text modes use (bits 0-2 give
    // two thirds of blue, green, red; bits 3-5 one third); the VGA BIOS
    // repeats that table through the rest of the DAC in text modes.
    for (int i = 0; i < 256; ++i) {
        // The 64-entry table repeats through the DAC: i & 63 picks the entry, so 0x47 repeats
        // 0x07.
        int e = i & 63;
        auto component = [e](int primaryBit, int secondaryBit) {
            // Entry 0x14 (bits 2 and 4) gives red 42, green 21, blue 0, the value palette slot 6
            // selects.
            return std::uint8_t(((e >> primaryBit) & 1) * 42 + ((e >> secondaryBit) & 1) * 21);
        };
        m.dac.entries[std::size_t(i)] = {component(2, 5), component(1, 4), component(0, 3)};
    }
    // Slots 8-15 select 0x38-0x3F, whose bits 3-5 add 21 to every component of the first eight
    // colours.
    m.attributes.palette = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                            0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
    m.attributes.blinkEnabled = true;
}

void setVideoMode(Machine& m, std::uint8_t mode) {
    const ModeInfo info = infoFor(mode);
    auto& mem = m.memory;
    // Resets the data area: page start and active page 0, all eight cursors at 0,0, shape 0x0607,
    // 25 rows, and the monochrome CRT port for mode 7, else the colour one.
    mem.write8(bda::kSegment, bda::kVideoMode, mode);
    mem.write16(bda::kSegment, bda::kColumns, info.columns);
    mem.write16(bda::kSegment, bda::kPageSize, info.pageSize);
    mem.write16(bda::kSegment, bda::kPageStart, 0);
    for (std::uint16_t page = 0; page < 8; ++page) {
        mem.write16(bda::kSegment, std::uint16_t(bda::kCursorPositions + page * 2), 0);
    }
    mem.write16(bda::kSegment, bda::kCursorShape, 0x0607);
    mem.write8(bda::kSegment, bda::kActivePage, 0);
    mem.write16(bda::kSegment, bda::kCrtPort, mode == 7 ? kMonoCrtPort : kColourCrtPort);
    mem.write8(bda::kSegment, bda::kRowsMinusOne, 24);

    if (info.text) {
        const std::uint16_t segment = mode == 7 ? kMonoTextSegment : kColourTextSegment;
        // Text modes fill 32 KiB with 0x0720, a space with attribute 0x07, so every page starts
        // blank; graphics modes clear 64 KiB at segment A000.
        for (std::uint32_t offset = 0; offset < 0x8000; offset += 2) {
            mem.write16(segment, std::uint16_t(offset), 0x0720);
        }
    } else {
        for (std::uint32_t offset = 0; offset < 0x10000; ++offset) {
            mem.write8(0xA000, std::uint16_t(offset), 0);
        }
    }
    // Cleared registers put the hardware cursor at location 0 with register 10 bit 5 clear, so it
    // shows.
    m.crtc.registers.fill(0);
    m.crtc.registers[10] = 0x0D;  // cursor start line (9 x 16 font)
    m.crtc.registers[11] = 0x0E;  // cursor end line
    loadDefaultPalette(m);
}

void setVideoMode(std::uint8_t mode) {
    spend(timing::kBiosCallNs);
    setVideoMode(machine(), mode);
}

VideoState biosGetVideoState() {
    Machine& m = machine();
    spend(timing::kBiosCallNs);
    return {bdaByte(m, bda::kVideoMode), bdaByte(m, bda::kColumns), bdaByte(m, bda::kActivePage)};
}

void biosSetCursor(std::uint8_t page, std::uint8_t row, std::uint8_t column) {
    Machine& m = machine();
    spend(timing::kBiosCallNs);
    // Pages are taken modulo 8, the number of cursor slots; only the active page moves the
    // hardware cursor.
    page &= 7;
    m.memory.write16(bda::kSegment, std::uint16_t(bda::kCursorPositions + page * 2),
                     std::uint16_t((row << 8) | column));
    if (page == bdaByte(m, bda::kActivePage)) programHardwareCursor(m, row, column);
}

CursorPosition biosGetCursor(std::uint8_t page) {
    Machine& m = machine();
    spend(timing::kBiosCallNs);
    std::uint16_t position = bdaWord(m, std::uint16_t(bda::kCursorPositions + (page & 7) * 2));
    return {std::uint8_t(position >> 8), std::uint8_t(position & 0xFF),
            bdaWord(m, bda::kCursorShape)};
}

CellContents biosReadCell(std::uint8_t page) {
    Machine& m = machine();
    spend(timing::kBiosCallNs);
    page &= 7;
    std::uint16_t position = bdaWord(m, std::uint16_t(bda::kCursorPositions + page * 2));
    std::uint16_t columns = bdaByte(m, bda::kColumns);
    // Reads from the page's own start, so a non-active page works: page 1, row 1, column 0 in mode
    // 3 is offset 0x1000 + 160.
    std::uint16_t offset = std::uint16_t(page * bdaWord(m, bda::kPageSize) +
                                         ((position >> 8) * columns + (position & 0xFF)) * 2);
    std::uint16_t segment = segmentFor(m);
    return {m.memory.read8(segment, offset), m.memory.read8(segment, std::uint16_t(offset + 1))};
}

void biosScrollUp(std::uint8_t lines, std::uint8_t fill, std::uint8_t top, std::uint8_t left,
                  std::uint8_t bottom, std::uint8_t right) {
    scroll(true, lines, fill, top, left, bottom, right);
}

void biosScrollDown(std::uint8_t lines, std::uint8_t fill, std::uint8_t top, std::uint8_t left,
                    std::uint8_t bottom, std::uint8_t right) {
    scroll(false, lines, fill, top, left, bottom, right);
}

// Follows the mode byte alone and spends no emulated time.
std::uint16_t textSegment() { return segmentFor(machine()); }

}  // namespace pc
