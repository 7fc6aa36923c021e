// The cursor's cell offset, keeping it inside the window, and the BIOS cursor query.
#include <algorithm>

#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
#include "platform/video_bios.h"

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
