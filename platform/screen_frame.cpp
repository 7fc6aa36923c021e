/*
 * Builds a ScreenFrame from a Machine without moving the clock or touching a port. The mode byte
 * in the BIOS data area decides text or graphics. The attribute palette picks the DAC entry for
 * each text colour. In text mode the visible page's cells are copied from the text segment,
 * starting at the data area's page start. The cursor comes from CRT registers 14/15, and register
 * 10 bit 5 hides it.
 */
#include "platform/screen_frame.h"

#include <algorithm>

#include "platform/bios_data_area.h"
#include "platform/machine.h"

namespace pc {

namespace {

// Rounds a 6-bit DAC component to the nearest 8-bit value: 63 gives (16065+31)/63 = 255, and 21
// gives (5355+31)/63 = 85.
std::uint8_t scale6to8(std::uint8_t v) { return std::uint8_t((v * 255 + 31) / 63); }

}  // namespace

ScreenFrame captureScreen(const Machine& m) {
    ScreenFrame frame;
    const std::uint8_t mode = m.memory.read8(bda::kSegment, bda::kVideoMode);
    frame.textMode = mode <= 3 || mode == 7;
    frame.monochrome = mode == 7;
    frame.blinkEnabled = m.attributes.blinkEnabled;
    for (std::size_t i = 0; i < frame.colours.size(); ++i) {
        const auto& entry = m.dac.entries[m.attributes.palette[i]];
        frame.colours[i] = {scale6to8(entry[0]), scale6to8(entry[1]), scale6to8(entry[2])};
    }
    if (!frame.textMode) {
        frame.cells.fill({' ', 0x00});
        frame.cursorVisible = false;
        return frame;
    }
    const int columns = std::max(1, int(m.memory.read8(bda::kSegment, bda::kColumns)));
    const int rows = m.memory.read8(bda::kSegment, bda::kRowsMinusOne) + 1;
    const std::uint16_t pageStart = m.memory.read16(bda::kSegment, bda::kPageStart);
    const std::uint16_t segment = frame.monochrome ? kMonoTextSegment : kColourTextSegment;
    for (int r = 0; r < ScreenFrame::kRows; ++r) {
        for (int c = 0; c < ScreenFrame::kColumns; ++c) {
            ScreenFrame::Cell cell{' ', 0x07};
            if (r < rows && c < columns) {
                const std::uint16_t offset = std::uint16_t(pageStart + (r * columns + c) * 2);
                cell = {m.memory.read8(segment, offset),
                        m.memory.read8(segment, std::uint16_t(offset + 1))};
            }
            frame.cells[std::size_t(r * ScreenFrame::kColumns + c)] = cell;
        }
    }
    // The CRT location counts cells from the start of video memory while the page start counts
    // bytes, hence the halving; page start 4096 with location 2000 gives -48, which hides the
    // cursor.
    const int location = ((m.crtc.registers[14] << 8) | m.crtc.registers[15]) - pageStart / 2;
    frame.cursorRow = location >= 0 ? location / columns : -1;
    frame.cursorColumn = location >= 0 ? location % columns : -1;
    frame.cursorVisible = (m.crtc.registers[10] & 0x20) == 0 && location >= 0 &&
                          frame.cursorRow < std::min(rows, ScreenFrame::kRows) &&
                          frame.cursorColumn < ScreenFrame::kColumns;
    return frame;
}

}  // namespace pc
