#include "term/colour_tier.h"

#include <cstdlib>

#include "term/terminfo_entry.h"

namespace term {
namespace {

constexpr int kPaletteSizeFor256 = 256;
constexpr int kFewestColours = 8;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

ColourTier chooseColourTier(const ColourTraits& traits) {
    if (!traits.noColor.empty()) return ColourTier::Monochrome;
    if (traits.colorTerm == "truecolor" || traits.colorTerm == "24bit") return ColourTier::TrueColour;
    if (traits.terminfoRgb) return ColourTier::TrueColour;
    if (traits.terminfoColours >= kPaletteSizeFor256) return ColourTier::Palette256;
    // A terminal without a terminfo entry is most likely a colour one; an
    // entry that admits no colours (a VT100) means it.
    if (traits.terminfoFound && traits.terminfoColours < kFewestColours) return ColourTier::Monochrome;
    return ColourTier::Palette16;
}

ColourTraits readColourTraits(bool terminfoFound) {
    ColourTraits traits;
    traits.colorTerm = environment("COLORTERM");
    traits.noColor = environment("NO_COLOR");
    traits.terminfoFound = terminfoFound;
    if (terminfoFound) {
        traits.terminfoRgb = terminfo_entry::flag("RGB") || terminfo_entry::flag("Tc");
        traits.terminfoColours = terminfo_entry::number("colors");
    }
    return traits;
}

}  // namespace term
