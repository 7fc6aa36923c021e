#pragma once
// Turns emulated screen frames into terminal output. It keeps a shadow of what
// the terminal shows and sends only the cells that changed, each run of them
// positioned absolutely, the whole frame wrapped in synchronized output so the
// terminal draws it at once. It writes into a string; the caller sends it.
#include <array>
#include <optional>
#include <string>

#include "platform/screen_frame.h"
#include "term/colour_tier.h"
#include "term/shown_cell.h"

namespace term {

enum class GlyphSet {
    Unicode,  // UTF-8 locales: the VGA's own glyphs
    Ascii,    // other locales: ASCII and DEC line-drawing approximations
};

// What the terminal has been told so far within one piece of output.
struct WriteState {
    std::optional<Pen> pen;    // unknown at the start
    bool lineDrawing = false;  // the DEC line-drawing set is selected (ASCII glyphs)
};

// Appends one cell at the cursor: the pen change it needs, then its glyph.
void appendCell(std::string& out, const ShownCell& cell, ColourTier tier, GlyphSet glyphs,
                WriteState& state);
// Appends what puts the terminal back into the ASCII set, if needed.
void appendEndOfCells(std::string& out, WriteState& state);

class FrameWriter {
public:
    FrameWriter(ColourTier tier, GlyphSet glyphs);

    // Puts the screen's top-left cell at this terminal cell (0-based). The
    // terminal is taken to show nothing of the screen yet.
    void placeAt(int top, int left);
    // The terminal's contents are unknown (cleared, resized, resumed): the
    // next frame is sent whole.
    void forget();

    // Appends to `out` what makes the terminal show `frame` in the given
    // blink phase; nothing when it shows it already.
    void present(const pc::ScreenFrame& frame, bool blinkOn, std::string& out);

    // Whether the frame shows anything different in the other blink phase.
    bool blinkVisible(const pc::ScreenFrame& frame) const;

    ColourTier tier() const { return tier_; }
    GlyphSet glyphs() const { return glyphs_; }

private:
    static constexpr int kCells = pc::ScreenFrame::kColumns * pc::ScreenFrame::kRows;
    using Cells = std::array<ShownCell, kCells>;

    Cells shownCells(const pc::ScreenFrame& frame, bool blinkOn) const;
    bool changed(const Cells& next, int index) const;
    void appendRun(std::string& out, const Cells& next, int row, int first, int last,
                   WriteState& state) const;

    ColourTier tier_;
    GlyphSet glyphs_;
    int top_ = 0;
    int left_ = 0;
    Cells shadow_{};
    bool shadowValid_ = false;
};

}  // namespace term
