/*
 * Provides screen effects built on BIOS video calls and the BIOS data area: windowed scrolls that
 * take 1-based coordinates, a four-strip curtain wipe, and a wait counted in blanking intervals.
 * The scrolls convert to the BIOS's 0-based numbering and take their fill attribute from the
 * screen itself. The curtain and the wait read the mode's geometry and the display port from the
 * data area.
 */
#include "screen/screen_effects.h"

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/status_wait.h"
#include "platform/video_bios.h"

namespace {

constexpr std::uint8_t kCurtainFill = 0x07;
constexpr int kWaitsPerPass = 25;

// Converts the 1-based window to the BIOS's 0-based rows and columns.
void scrollWindow(bool down, std::int16_t top, std::int16_t left, std::int16_t bottom,
                  std::int16_t right, std::int16_t lines) {
    const std::uint8_t page = pc::biosGetVideoState().page;
    const auto top0 = std::uint8_t(top - 1);
    const auto left0 = std::uint8_t(left - 1);
    // The opened lines take the attribute the window's top-left cell had;
    // the cursor stays on that cell afterwards.
    pc::biosSetCursor(page, top0, left0);
    const std::uint8_t fill = pc::biosReadCell(page).attribute;
    const auto bottom0 = std::uint8_t(bottom - 1);
    const auto right0 = std::uint8_t(right - 1);
    const auto height = std::uint8_t(bottom0 - top0 + 1);
    auto count = std::uint8_t(lines);
    // A count at or above the window's height becomes 0; for example, 25 lines in a 25-row window
    // blanks the whole window.
    if (!(count < height)) count = 0;  // the BIOS blanks the whole window for 0
    if (down) {
        pc::biosScrollDown(count, fill, top0, left0, bottom0, right0);
    } else {
        pc::biosScrollUp(count, fill, top0, left0, bottom0, right0);
    }
}

}  // namespace

void ScrollWindowDown(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                      std::int16_t lines) {
    scrollWindow(true, top, left, bottom, right, lines);
}

void ScrollWindowUp(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                    std::int16_t lines) {
    scrollWindow(false, top, left, bottom, right, lines);
}

void CurtainClear() {
    // The column count comes from the low byte of the data-area word, and the row count from the
    // page size in bytes. With 80 columns and a 4096-byte page, 2048 cells divided by 80 gives 25
    // rows.
    const int columns = pc::peek16(pc::bda::kSegment, pc::bda::kColumns) & 0xFF;
    const int pageSize = pc::peek16(pc::bda::kSegment, pc::bda::kPageSize);
    if (columns == 0) return;  // no screen to wipe; also keeps the division sound
    int rows = (pageSize / 2) / columns;
    // A row count of 26 or more is cut by one.
    if (rows >= 26) rows -= 1;
    const int lastRow = rows - 1;
    // The screen is split into four strips of w columns each; with 80 columns w is 20, giving
    // columns 0–19, 20–39, 40–59 and 60–79.
    const int w = (columns + 1) / 4;
    auto strip = [&](int index) {
        return std::pair<std::uint8_t, std::uint8_t>(std::uint8_t(index * w),
                                                     std::uint8_t((index + 1) * w - 1));
    };
    const auto bottom = std::uint8_t(lastRow);
    // Even strips scroll down and odd strips up, one line each per pass. The passes, one per row,
    // push every line out of each strip and leave it blank in attribute 07h.
    for (int pass = 0; pass <= lastRow; ++pass) {
        for (int index = 0; index < 4; ++index) {
            const auto [left, right] = strip(index);
            if (index % 2 == 0) {
                pc::biosScrollDown(1, kCurtainFill, 0, left, bottom, right);
            } else {
                pc::biosScrollUp(1, kCurtainFill, 0, left, bottom, right);
            }
        }
    }
}

void WaitRetrace(std::int16_t count) {
    // The count is taken as unsigned, so a negative count becomes a very large one.
    auto remaining = std::uint16_t(count);
    if (remaining == 0) return;
    // The status port is the display controller's base port, as recorded in the data area, plus a
    // fixed offset, so it follows whichever adapter the BIOS has set up.
    const auto statusPort =
        std::uint16_t(pc::peek16(pc::bda::kSegment, pc::bda::kCrtPort) + pc::kCrtStatusOffset);
    // The loop runs count + 1 passes of 25 waits each; a count of 1 gives two passes, 50 waits,
    // before the break.
    for (;;) {
        for (int wait = 0; wait < kWaitsPerPass; ++wait) {
            // Interrupts stay off only across one wait pair, which waits on the blanking bit
            // reading false and then true.
            pc::disableInterrupts();
            pc::waitForStatus(statusPort, pc::kStatusBlanking, false);
            pc::waitForStatus(statusPort, pc::kStatusBlanking, true);
            pc::enableInterrupts();
        }
        if (remaining == 0) break;
        --remaining;
    }
}
