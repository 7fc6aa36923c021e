/*
 * Turns an emulated text cell into the glyph and pen a terminal of a given colour tier will show,
 * and writes the SGR bytes that move the terminal's pen between states. shownCell takes the
 * monochrome or colour path, normalises the result so cells that look alike compare equal, then
 * splits bright foregrounds into bold for the bold-16 tier. appendPenChange compares the previous
 * pen field by field and emits only what changed, through appendColour and appendParameter.
 */
#include "term/shown_cell.h"

#include "term/cell_look.h"
#include "term/colour_quantise.h"

namespace term {
namespace {

// True colour packs the RGB bytes as 0xRRGGBB; the palette tiers store an index, and monochrome
// stores 0 since its pens carry no colour.
std::uint32_t tierColour(pc::Rgb colour, ColourTier tier) {
    switch (tier) {
        case ColourTier::TrueColour:
            return (std::uint32_t(colour.r) << 16) | (std::uint32_t(colour.g) << 8) | colour.b;
        case ColourTier::Palette256: return nearestOf256(colour);
        case ColourTier::Palette16:
        case ColourTier::Palette16Bold: return nearestOf16(colour);
        case ColourTier::Monochrome: break;
    }
    return 0;
}

ShownCell monochromeCell(const pc::ScreenFrame& frame, const pc::ScreenFrame::Cell& cell,
                         bool blinkOn) {
    const MonochromeLook look = monochromeLook(cell.attribute, frame.blinkEnabled);
    ShownCell shown;
    shown.pen.reverse = look.reverse;
    // Reverse video survives even an invisible or blinked-off cell; the glyph and its bright and
    // underline marks appear only when visible and not in the off phase of a blink.
    if (look.visible && !(look.blinks && !blinkOn)) {
        shown.character = cell.character;
        shown.pen.bright = look.bright;
        shown.pen.underline = look.underline;
    }
    return shown;
}

ShownCell colourCell(const pc::ScreenFrame& frame, const pc::ScreenFrame::Cell& cell,
                     ColourTier tier, bool blinkOn) {
    // The bold-16 tier leaves blinking to the terminal: the glyph is always
    // sent, marked to blink.
    const bool terminalBlinks = tier == ColourTier::Palette16Bold;
    const ColourLook look = colourLook(frame, cell.attribute, terminalBlinks || blinkOn);
    ShownCell shown;
    shown.pen.background = tierColour(look.background, tier);
    // Foreground starts equal to background, so a cell whose glyph is hidden reads as drawing
    // nothing and is blanked by withoutInvisibleDetail.
    shown.pen.foreground = shown.pen.background;
    if (look.glyphVisible) {
        shown.character = cell.character;
        shown.pen.foreground = tierColour(look.foreground, tier);
        shown.pen.underline = look.underline;
        shown.pen.blink = terminalBlinks && blinks(frame, cell.attribute);
    }
    return shown;
}

// Bright foregrounds of the bold-16 tier: bold on the basic colour.
ShownCell withBoldForBright(ShownCell shown, ColourTier tier) {
    constexpr std::uint32_t kFirstBright = 8;
    if (tier == ColourTier::Palette16Bold && shown.pen.foreground >= kFirstBright) {
        shown.pen.foreground -= kFirstBright;
        shown.pen.bright = true;
    }
    return shown;
}

// Cells that draw nothing but their background look alike whatever their
// character and foreground, so they compare equal.
ShownCell withoutInvisibleDetail(ShownCell shown, ColourTier tier) {
    // Monochrome pens hold no colours, so their foreground and background would always match and
    // say nothing.
    const bool glyphInBackground =
        tier != ColourTier::Monochrome && shown.pen.foreground == shown.pen.background;
    if ((isBlankGlyph(shown.character) || glyphInBackground) && !shown.pen.underline) {
        shown.character = ' ';
        shown.pen.foreground = shown.pen.background;
        shown.pen.bright = false;
        shown.pen.blink = false;
    } else if (isBlankGlyph(shown.character)) {
        shown.character = ' ';
    }
    return shown;
}

// Each value after the first is preceded by a semicolon, so the parameters join into one sequence.
void appendParameter(std::string& out, bool& first, unsigned value) {
    if (!first) out += ';';
    out += std::to_string(value);
    first = false;
}

constexpr unsigned kBasicForeground = 30;
constexpr unsigned kBasicBackground = 40;
constexpr unsigned kBrightForeground = 90;
constexpr unsigned kBrightBackground = 100;

void appendColour(std::string& out, bool& first, std::uint32_t colour, bool background,
                  ColourTier tier) {
    switch (tier) {
        // Example: foreground 0x336699 appends 38;2;51;102;153.
        case ColourTier::TrueColour:
            appendParameter(out, first, background ? 48 : 38);
            appendParameter(out, first, 2);
            appendParameter(out, first, (colour >> 16) & 0xFF);
            appendParameter(out, first, (colour >> 8) & 0xFF);
            appendParameter(out, first, colour & 0xFF);
            break;
        case ColourTier::Palette256:
            appendParameter(out, first, background ? 48 : 38);
            appendParameter(out, first, 5);
            appendParameter(out, first, colour);
            break;
        case ColourTier::Palette16Bold:
            // Foregrounds use the basic codes, their brightness going out as bold; a bright
            // background takes the 100 range, so background 12 gives 104.
            if (!background || colour < 8) {
                appendParameter(out, first,
                                (background ? kBasicBackground : kBasicForeground) + colour);
            } else {
                appendParameter(out, first, kBrightBackground + colour - 8);
            }
            break;
        case ColourTier::Palette16:
            if (colour < 8) {
                appendParameter(out, first,
                                (background ? kBasicBackground : kBasicForeground) + colour);
            } else {
                appendParameter(out, first,
                                (background ? kBrightBackground : kBrightForeground) + colour - 8);
            }
            break;
        case ColourTier::Monochrome: break;
    }
}

}  // namespace

ShownCell shownCell(const pc::ScreenFrame& frame, const pc::ScreenFrame::Cell& cell,
                    ColourTier tier, bool blinkOn) {
    // Outside text modes the adapter shows pixels that a terminal cannot.
    const pc::ScreenFrame::Cell blank{' ', 0x00};
    const pc::ScreenFrame::Cell& source = frame.textMode ? cell : blank;
    const ShownCell shown = tier == ColourTier::Monochrome
                                ? monochromeCell(frame, source, blinkOn)
                                : colourCell(frame, source, tier, blinkOn);
    // Detail is stripped before the bold split: afterwards a bright foreground 9 on background 1
    // would read as 1 on 1 and be blanked.
    return withBoldForBright(withoutInvisibleDetail(shown, tier), tier);
}

void appendPenChange(std::string& out, const std::optional<Pen>& previous, const Pen& next,
                     ColourTier tier) {
    if (previous && *previous == next) return;
    // Attributes are only ever switched on here, so any change of them starts from SGR 0, which
    // also drops the colours and forces both to be sent again.
    const bool reset = !previous || previous->bright != next.bright ||
                       previous->underline != next.underline || previous->reverse != next.reverse ||
                       previous->blink != next.blink;
    const bool colours = tier != ColourTier::Monochrome;
    bool first = true;
    out += "\x1b[";
    if (reset) {
        appendParameter(out, first, 0);
        if (next.bright) appendParameter(out, first, 1);
        if (next.underline) appendParameter(out, first, 4);
        if (next.blink) appendParameter(out, first, 5);
        if (next.reverse) appendParameter(out, first, 7);
    }
    // previous is read only when reset is false, which requires it to be present.
    if (colours && (reset || previous->foreground != next.foreground)) {
        appendColour(out, first, next.foreground, false, tier);
    }
    if (colours && (reset || previous->background != next.background)) {
        appendColour(out, first, next.background, true, tier);
    }
    out += 'm';
}

}  // namespace term
