/*
 * Stores attributes and character cells straight into the current adapter's text memory, either at
 * once or each timed to a blanking interval. FillAttribute uses a fixed 80-column, 4096-byte-page
 * layout while FastPrint reads columns and page size from the BIOS data area; both skip cells
 * outside the 32 KiB text window.
 */
#include "windman/video_text.h"

#include <algorithm>

#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "windman/screen_size.h"
#include "windman/snow_free_writes.h"
#include "windman/text_adapter.h"

namespace {

// FillAttribute's fixed layout, whatever the BIOS data area says.
constexpr long kFillRowBytes = windman::kScreenColumns * 2;
constexpr long kFillPageBytes = 4096;

bool writesAtOnce(std::int16_t directWrite) { return directWrite != 0; }

}  // namespace

void MakeAttribute(std::int16_t foreground, std::int16_t background, std::int16_t& attribute) {
    pc::ModuleScope scope("WINDMAN");
    // Bit 4 of the foreground becomes bit 7, and the background's low nibble fills bits 4-7, so a
    // background of 8-15 sets bit 7 too. Foreground 20 on background 9 gives 128 | 144 | 4 = 148.
    const int blink = (foreground & 16) * 8;
    const int back = ((background & 15) * 16) & 0xFF;
    attribute = std::int16_t(blink | back | (foreground & 15));
}

void FillAttribute(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                   std::int16_t attribute, std::int16_t page, std::int16_t directWrite) {
    pc::ModuleScope scope("WINDMAN");
    const int firstRow = std::max<int>(top, 1);
    const int lastRow = std::min<int>(bottom, windman::kScreenRows);
    const int firstColumn = std::max<int>(left, 1);
    const int lastColumn = std::min<int>(right, windman::kScreenColumns);
    if (firstRow > lastRow || firstColumn > lastColumn) return;

    const windman::TextAdapter adapter = windman::currentTextAdapter();
    // A monochrome adapter has one page and no snow.
    const long pageStart = adapter.monochrome ? 0 : long(page) * kFillPageBytes;
    // The monochrome check comes first, so its writes never wait, whatever directWrite says.
    const bool atOnce = adapter.monochrome || writesAtOnce(directWrite);
    const auto value = std::uint8_t(attribute);
    for (int row = firstRow; row <= lastRow; ++row) {
        // Row 3, column 5 on page 1 is cell 4096 + 2 * 160 + 4 * 2 = 4424; its attribute byte is
        // 4425.
        const long rowStart = pageStart + long(row - 1) * kFillRowBytes;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const long cell = rowStart + long(column - 1) * 2;
            if (!windman::cellInTextMemory(cell)) continue;
            const auto attributeByte = std::uint16_t(cell + 1);
            if (atOnce) {
                pc::poke8(adapter.segment, attributeByte, value);
            } else {
                windman::writeByteInBlanking(adapter, attributeByte, value);
            }
        }
    }
}

void FastPrint(const std::string& text, std::int16_t row, std::int16_t column,
               std::int16_t attribute, std::int16_t page, std::int16_t directWrite) {
    pc::ModuleScope scope("WINDMAN");
    if (text.empty()) return;

    const windman::TextAdapter adapter = windman::currentTextAdapter();
    const long columns = pc::peek16(pc::bda::kSegment, pc::bda::kColumns) & 0xFF;
    const long pageSize = pc::peek16(pc::bda::kSegment, pc::bda::kPageSize);
    const long pageStart = adapter.monochrome ? 0 : long(page) * pageSize;
    const long pageCells = windman::kScreenRows * columns;

    // Cell numbers within the page, in reading order; only those on the page
    // are written.
    const long firstCell = long(row - 1) * columns + (column - 1);
    const long length = long(text.size());
    // skipped and end bound the text indices whose cells fall within cells 0 to pageCells - 1:
    // with 80 columns, row 25, column 79 and five characters, firstCell is 1998 and pageCells
    // 2000, so only the first two characters are written.
    const long skipped = std::clamp(-firstCell, 0L, length);
    const long end = std::clamp(pageCells - firstCell, 0L, length);
    const auto attributeHigh = std::uint16_t(std::uint8_t(attribute) << 8);
    for (long i = skipped; i < end; ++i) {
        const long offset = pageStart + (firstCell + i) * 2;
        if (!windman::cellInTextMemory(offset)) continue;
        const auto cell =
            std::uint16_t(attributeHigh | static_cast<unsigned char>(text[std::size_t(i)]));
        if (writesAtOnce(directWrite)) {
            pc::poke16(adapter.segment, std::uint16_t(offset), cell);
        } else {
            windman::writeCellInBlanking(adapter, std::uint16_t(offset), cell);
        }
    }
}
