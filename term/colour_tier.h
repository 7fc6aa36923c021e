#pragma once
// How many colours the terminal can show, and so how the VGA's colours are
// sent to it.
#include <string>

#include "term/terminfo_entry.h"

namespace term {

enum class ColourTier {
    TrueColour,  // 24-bit SGR 38;2 / 48;2: the DAC's colours exactly
    Palette256,  // the nearest of the 240 fixed colours of the 256-colour palette
    Palette16,   // the nearest of 16, with explicit bright codes 90-97 / 100-107
    // The nearest of 16 as BBS clients take them: bright foregrounds as
    // bold (SGR 1) on the eight basic codes, blinking left to the terminal
    // (SGR 5).
    Palette16Bold,
    Monochrome,  // no colour: intensity, reverse and underline only
};

// What the environment and the terminfo entry say about colour.
struct ColourTraits {
    std::string colorTerm;       // COLORTERM, "" when unset
    std::string noColor;         // NO_COLOR, "" when unset
    bool terminfoFound = false;  // the entry for TERM could be loaded
    bool terminfoRgb = false;    // the entry has the RGB or Tc flag
    int terminfoColours = -1;    // its "colors" number; -1 when absent
};

ColourTier chooseColourTier(const ColourTraits& traits);

// The traits from the environment and the terminal's terminfo entry.
ColourTraits readColourTraits(const terminfo_entry::Capabilities& terminfo);

}  // namespace term
