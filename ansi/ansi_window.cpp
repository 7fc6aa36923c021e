// The engine's reset, its window and cursor: the default window and pages,
// the cursor kept inside the window, scrolling and clearing through the
// video BIOS, and the line start the viewers take.
#include <algorithm>
#include <array>

#include "ansi/ansi_cursor_debt.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace {

constexpr std::uint8_t kMonochromeMode = 7;

// ANSI colour order (black, red, green, yellow, blue, magenta, cyan, white)
// to PC text colours.
constexpr std::array<std::int16_t, 8> kAnsiToPcColour = {0, 4, 2, 6, 1, 5, 3, 7};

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

void AnsiInit() {
    AnsiState.Attr = kAnsiNormalAttr;
    AnsiState.ParseState = kAnsiGround;
    AnsiState.MusicState = kAnsiNoMusic;
    AnsiState.MusicSwitch = kAnsiOff;
    AnsiState.TrackCursor = kAnsiOn;
    AnsiState.ColourMap = kAnsiToPcColour;

    const bool mono = pc::biosGetVideoState().mode == kMonochromeMode;
    AnsiState.VideoSeg =
        static_cast<std::int16_t>(mono ? pc::kMonoTextSegment : pc::kColourTextSegment);
    AnsiState.Mono = mono ? kAnsiOn : kAnsiOff;
    AnsiState.CrtPort = static_cast<std::int16_t>(pc::peek16(pc::bda::kSegment, pc::bda::kCrtPort));

    AnsiSetWindow(-1, -1, 0, 0, 0);
}

void AnsiEnsureInitialised() {
    if (AnsiState.VideoSeg == 0) AnsiInit();
}

void AnsiSetCursorTracking(std::int16_t flag) {
    AnsiState.TrackCursor = flag != 0 ? kAnsiOn : kAnsiOff;
}

void AnsiSetMusic(std::int16_t flag) { AnsiState.MusicSwitch = flag; }

std::int16_t AnsiVideoSegment() { return AnsiState.VideoSeg; }

void AnsiUpdateCursor() {
    AnsiEnsureInitialised();
    // Offsets are 16-bit: they wrap inside the video segment.
    const int offset = (AnsiState.CursorRow - 1) * AnsiState.BytesPerRow + 2 * AnsiState.CursorCol +
                       static_cast<std::uint16_t>(AnsiState.PageOffset) - 2;
    const auto cellOffset = static_cast<std::uint16_t>(offset);
    AnsiState.CellOffset = static_cast<std::int16_t>(cellOffset);
    if (AnsiState.TrackCursor != 0) AnsiMoveHardwareCursor(cellOffset);
}

// Not std::clamp: the bounds are fields anyone may write, and clamp with
// crossed bounds is undefined.
void AnsiClipCursorToWindow() {
    AnsiState.CursorCol =
        std::max(AnsiState.WinLeft, std::min(AnsiState.CursorCol, AnsiState.WinRight));
    AnsiState.CursorRow =
        std::max(AnsiState.WinTop, std::min(AnsiState.CursorRow, AnsiState.WinBottom));
}

std::int16_t AnsiGetBiosCursor() { return static_cast<std::int16_t>(pc::biosGetCursor(0).dx()); }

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
