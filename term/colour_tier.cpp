#include "term/colour_tier.h"

#include <cstdlib>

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
    if (traits.colorTerm == "truecolor" || traits.colorTerm == "24bit")
        return ColourTier::TrueColour;
    if (traits.terminfoRgb) return ColourTier::TrueColour;
    if (traits.terminfoColours >= kPaletteSizeFor256) return ColourTier::Palette256;
    // A terminal without a terminfo entry is most likely a colour one; an
    // entry that admits no colours (a VT100) means it.
    if (traits.terminfoFound && traits.terminfoColours < kFewestColours)
        return ColourTier::Monochrome;
    return ColourTier::Palette16;
}

ColourTraits readColourTraits(const terminfo_entry::Capabilities& terminfo) {
    ColourTraits traits;
    traits.colorTerm = environment("COLORTERM");
    traits.noColor = environment("NO_COLOR");
    traits.terminfoFound = terminfo.found;
    traits.terminfoRgb = terminfo.rgb;
    traits.terminfoColours = terminfo.colours;
    return traits;
}

}  // namespace term
