#include <algorithm>

#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace {

constexpr std::int16_t kDefaultWindow = -1;
constexpr std::int16_t kCurrentPage = -1;
constexpr int kDefaultTopRow = 9;
constexpr int kRowsBelowDefaultWindow = 3;
// What a BIOS that does not keep the screen size bytes is running: CGA and
// MDA BIOSes leave the row byte at 0 on an 80 x 25 screen.
constexpr int kFallbackColumns = 80;
constexpr int kFallbackRows = 25;

std::int16_t pageOffsetFor(std::int16_t page) {
    if (page == kCurrentPage) {
        return static_cast<std::int16_t>(pc::peek16(pc::bda::kSegment, pc::bda::kPageStart));
    }
    const int offset = page * pc::peek16(pc::bda::kSegment, pc::bda::kPageSize);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(offset));
}

void setDefaultWindow(const AnsiScreenSize& screen) {
    // On a screen too short for rows 9 to rows - 3 the window keeps at least
    // one row, so the cursor always has a cell to stand on.
    const int bottom = std::max(screen.rows - kRowsBelowDefaultWindow, 1);
    AnsiState.WinLeft = 1;
    AnsiState.WinTop = static_cast<std::int16_t>(std::min(kDefaultTopRow, bottom));
    AnsiState.WinRight = static_cast<std::int16_t>(screen.columns);
    AnsiState.WinBottom = static_cast<std::int16_t>(bottom);
    AnsiState.BytesPerRow = static_cast<std::int16_t>(2 * screen.columns);
}

bool windowFits(const AnsiScreenSize& screen, int left, int top, int right, int bottom) {
    return left >= 1 && top >= 1 && left <= right && top <= bottom && right <= screen.columns &&
           bottom <= screen.rows;
}

void homeCursor() {
    AnsiState.CursorCol = AnsiState.WinLeft;
    AnsiState.CursorRow = AnsiState.WinTop;
}

void scrollWindow(std::uint8_t lines) {
    AnsiPayCursorDebt();  // the BIOS call spends time and may reach a retrace
    pc::biosScrollUp(lines, static_cast<std::uint8_t>(AnsiState.Attr),
                     static_cast<std::uint8_t>(AnsiState.WinTop - 1),
                     static_cast<std::uint8_t>(AnsiState.WinLeft - 1),
                     static_cast<std::uint8_t>(AnsiState.WinBottom - 1),
                     static_cast<std::uint8_t>(AnsiState.WinRight - 1));
}

}  // namespace

AnsiScreenSize AnsiReadScreenSize() {
    const int columns = pc::peek8(pc::bda::kSegment, pc::bda::kColumns);
    const int rowsMinusOne = pc::peek8(pc::bda::kSegment, pc::bda::kRowsMinusOne);
    return {columns == 0 ? kFallbackColumns : columns,
            rowsMinusOne == 0 ? kFallbackRows : rowsMinusOne + 1};
}

void AnsiSetWindow(std::int16_t page, std::int16_t left, std::int16_t top, std::int16_t right,
                   std::int16_t bottom) {
    AnsiEnsureInitialised();
    AnsiState.PageOffset = pageOffsetFor(page);
    const AnsiScreenSize screen = AnsiReadScreenSize();
    if (left == kDefaultWindow) {
        setDefaultWindow(screen);
    } else if (windowFits(screen, left, top, right, bottom)) {
        AnsiState.WinLeft = left;
        AnsiState.WinTop = top;
        AnsiState.WinRight = right;
        AnsiState.WinBottom = bottom;
    }
    homeCursor();
    AnsiState.SavedCol = AnsiState.CursorCol;
    AnsiState.SavedRow = AnsiState.CursorRow;
    AnsiUpdateCursor();
}

void AnsiScrollUp() {
    AnsiEnsureInitialised();
    scrollWindow(1);
}

void AnsiClearWindow() {
    AnsiEnsureInitialised();
    scrollWindow(0);  // 0 lines: the BIOS blanks the whole rectangle
    homeCursor();
    AnsiUpdateCursor();
}

void AnsiAdvanceRow() {
    if (AnsiState.CursorRow >= AnsiState.WinBottom) {
        AnsiState.CursorRow = AnsiState.WinBottom;
        AnsiScrollUp();
    } else {
        ++AnsiState.CursorRow;
    }
}

void AnsiStartLine() {
    AnsiEnsureInitialised();
    AnsiState.CursorCol = AnsiState.WinLeft;
    AnsiState.SavedCol = AnsiState.WinLeft;
    AnsiAdvanceRow();
    AnsiUpdateCursor();
}
