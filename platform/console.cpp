#include "platform/console.h"

#include <cstring>

#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "platform/timing.h"
#include "platform/video_bios.h"

namespace pc {

namespace {

struct Geometry {
    int columns;
    int rows;
    std::uint8_t page;
    std::uint16_t pageStart;
    std::uint16_t segment;
};

Geometry geometry() {
    const Machine& m = machine();
    Geometry g{};
    g.columns = m.memory.read8(bda::kSegment, bda::kColumns);
    g.rows = m.memory.read8(bda::kSegment, bda::kRowsMinusOne) + 1;
    g.page = m.memory.read8(bda::kSegment, bda::kActivePage);
    g.pageStart = std::uint16_t(g.page * m.memory.read16(bda::kSegment, bda::kPageSize));
    g.segment =
        m.memory.read8(bda::kSegment, bda::kVideoMode) == 7 ? kMonoTextSegment : kColourTextSegment;
    return g;
}

// The cursor as the console keeps it: 0-based, with a pending wrap when the
// last write filled the row's last cell.
struct Cursor {
    int row = 0;
    int column = 0;
};

Cursor readCursor(const Geometry& g) {
    std::uint16_t position =
        machine().memory.read16(bda::kSegment, std::uint16_t(bda::kCursorPositions + g.page * 2));
    return {position >> 8, position & 0xFF};
}

void storeCursor(const Geometry& g, const Cursor& c) {
    biosSetCursor(g.page, std::uint8_t(c.row), std::uint8_t(c.column));
}

void putCell(const Geometry& g, const Cursor& c, std::uint8_t character, bool keepAttribute) {
    Machine& m = machine();
    std::uint16_t offset = std::uint16_t(g.pageStart + (c.row * g.columns + c.column) * 2);
    m.memory.write8(g.segment, offset, character);
    if (!keepAttribute) m.memory.write8(g.segment, std::uint16_t(offset + 1), m.consoleAttribute);
}

// The runtime scrolls its screen itself, with one block move of the page
// in video memory: far quicker than the BIOS's scroll service, so that text
// running on past the last row (a very long line) does not crawl.
void scrollScreenUp(const Geometry& g) {
    Memory& memory = machine().memory;
    const std::uint32_t rowBytes = std::uint32_t(g.columns) * 2;
    const std::uint32_t keptBytes = rowBytes * std::uint32_t(g.rows - 1);
    const std::uint32_t first = Memory::linear(g.segment, g.pageStart);
    const bool inOnePiece = g.pageStart + keptBytes + rowBytes <= 0x10000u &&
                            first + keptBytes + rowBytes <= Memory::kSize;
    if (inOnePiece) {
        std::memmove(&memory.bytes[first], &memory.bytes[first + rowBytes], keptBytes);
    } else {
        for (std::uint32_t i = 0; i < keptBytes; ++i) {
            const auto to = std::uint16_t(g.pageStart + i);
            memory.write8(g.segment, to, memory.read8(g.segment, std::uint16_t(to + rowBytes)));
        }
    }
    const std::uint16_t blank = std::uint16_t((machine().consoleAttribute << 8) | ' ');
    for (std::uint32_t i = 0; i < rowBytes; i += 2) {
        memory.write16(g.segment, std::uint16_t(g.pageStart + keptBytes + i), blank);
    }
    spend(timing::kRuntimeScrollNs);
}

// Moves to column 1 of the next row, scrolling the screen at the bottom.
void nextLine(const Geometry& g, Cursor& c) {
    c.column = 0;
    if (c.row + 1 < g.rows) {
        ++c.row;
    } else {
        scrollScreenUp(g);
    }
}

// Writes characters from the cursor on, wrapping at the row's end. Returns
// whether the last character filled the last cell of its row.
bool writeRun(const Geometry& g, Cursor& c, const std::string& text, bool keepAttribute) {
    bool pendingWrap = false;
    for (char ch : text) {
        if (pendingWrap) {
            nextLine(g, c);
            pendingWrap = false;
        }
        putCell(g, c, static_cast<std::uint8_t>(ch), keepAttribute);
        if (c.column + 1 >= g.columns) {
            pendingWrap = true;
        } else {
            ++c.column;
        }
    }
    return pendingWrap;
}

}  // namespace

void consoleClear() {
    const Geometry g = geometry();
    Machine& m = machine();
    const std::uint16_t blank = std::uint16_t((m.consoleAttribute << 8) | ' ');
    for (int i = 0; i < g.rows * g.columns; ++i) {
        m.memory.write16(g.segment, std::uint16_t(g.pageStart + i * 2), blank);
    }
    storeCursor(g, {0, 0});
}

void consoleColor(int foreground, int background) {
    int attribute = ((foreground & 16) << 3) | ((background & 15) << 4) | (foreground & 15);
    machine().consoleAttribute = std::uint8_t(attribute & 0xFF);
}

void consoleLocate(int row, int column) {
    const Geometry g = geometry();
    if (row < 1 || row > g.rows || column < 1 || column > g.columns) {
        raiseFatal("Illegal function call");
    }
    storeCursor(g, {row - 1, column - 1});
}

void consolePrint(const std::string& text, bool lineBreak) {
    const Geometry g = geometry();
    Cursor c = readCursor(g);
    const int length = static_cast<int>(text.size());
    if (c.column > 0 && c.column + length > g.columns) nextLine(g, c);
    bool pendingWrap = writeRun(g, c, text, false);
    if (lineBreak || pendingWrap) {
        // A row filled to its end leaves the cursor at the next row's start,
        // and the line break then adds no empty row.
        if (pendingWrap && !lineBreak && c.row + 1 >= g.rows) {
            // At the bottom the runtime waits for more output before scrolling.
        } else {
            nextLine(g, c);
        }
    }
    storeCursor(g, c);
}

void consoleTeletype(const std::string& text) {
    const Geometry g = geometry();
    Cursor c = readCursor(g);
    for (char ch : text) {
        switch (ch) {
            case '\r': c.column = 0; break;
            case '\n': {
                int column = c.column;
                nextLine(g, c);
                c.column = column;
                break;
            }
            case '\a': break;
            default: {
                bool wrapped = writeRun(g, c, std::string(1, ch), true);
                if (wrapped) nextLine(g, c);
            }
        }
    }
    storeCursor(g, c);
}

int consoleRow() { return readCursor(geometry()).row + 1; }
int consoleColumn() { return readCursor(geometry()).column + 1; }

}  // namespace pc
