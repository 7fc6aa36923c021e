#pragma once
// Turns emulated screen frames into terminal output. It keeps a shadow of what
// the terminal shows and sends only what changed: rows that moved up or down
// as a scroll of the terminal's own, where it can, then the cells that still
// differ, each run reached by the shortest cursor move and shortened by
// repeats and erases where the terminal has them; the whole frame wrapped in
// synchronized output so the terminal draws it at once. It writes into a
// string; the caller sends it.
#include <optional>
#include <string>

#include "platform/screen_frame.h"
#include "term/colour_tier.h"
#include "term/cursor_moves.h"
#include "term/scroll_detection.h"
#include "term/shown_cell.h"
#include "term/terminal_abilities.h"

namespace term {

enum class GlyphSet {
    Unicode,  // UTF-8 locales: the VGA's own glyphs
    Ascii,    // other locales: ASCII and DEC line-drawing approximations
    Cp437,    // BBS clients: the code page 437 bytes themselves
};

// What the terminal has been told so far within one piece of output.
struct WriteState {
    std::optional<Pen> pen;                // unknown at the start
    bool lineDrawing = false;              // the DEC line-drawing set is selected (ASCII glyphs)
    std::optional<CursorPosition> cursor;  // unknown at the start
};

// Appends one cell at the cursor: the pen change it needs, then its glyph.
void appendCell(std::string& out, const ShownCell& cell, ColourTier tier, GlyphSet glyphs,
                WriteState& state);
// Appends what puts the terminal back into the ASCII set, if needed.
void appendEndOfCells(std::string& out, WriteState& state);

class FrameWriter {
public:
    FrameWriter(ColourTier tier, GlyphSet glyphs, TerminalAbilities abilities = {});

    // Puts the screen's top-left cell at this terminal cell (0-based). The
    // terminal is taken to show nothing of the screen yet.
    void placeAt(int top, int left);
    // The terminal's contents are unknown (cleared, resized, resumed): the
    // next frame is sent whole.
    void forget();
    // The terminal has said that it keeps left and right margins.
    void allowLeftRightMargins();

    // Appends to `out` what makes the terminal show `frame` in the given
    // blink phase; nothing when it shows it already.
    void present(const pc::ScreenFrame& frame, bool blinkOn, std::string& out);

    // Whether the frame shows anything different in the other blink phase.
    bool blinkVisible(const pc::ScreenFrame& frame) const;

    ColourTier tier() const { return tier_; }
    GlyphSet glyphs() const { return glyphs_; }

private:
    ShownCells shownCells(const pc::ScreenFrame& frame, bool blinkOn) const;
    bool canScroll() const;
    void appendScroll(std::string& out, const ScrollRegion& region, WriteState& state) const;
    void appendRun(std::string& out, const ShownCells& next, int row, int first, int last,
                   WriteState& state) const;
    int repeatedCells(const ShownCells& next, int row, int column, int last) const;

    ColourTier tier_;
    GlyphSet glyphs_;
    TerminalAbilities abilities_;
    int top_ = 0;
    int left_ = 0;
    ShownCells shadow_{};  // kUnknownCell where the terminal's contents are not known
};

}  // namespace term
