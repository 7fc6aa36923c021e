#include "ansi/ansi_sgr.h"

#include <algorithm>
#include <array>

#include "ansi/ansi_parameters.h"
#include "ansi/ansi_state.h"

namespace {

// Attribute bits: foreground colour 0-2, bright 3, background colour 4-6, blink 7.
constexpr int kForegroundColour = 0x07;
constexpr int kBright = 0x08;
constexpr int kBackgroundColour = 0x70;
constexpr int kBlink = 0x80;
constexpr int kBackgroundShift = 4;

enum Rendition : int {
    kReset = 0,
    kBold = 1,
    kBlinkOn = 5,
    kReverse = 7,
    kForegroundFirst = 30,
    kForegroundLast = 37,
    kBackgroundFirst = 40,
    kBackgroundLast = 47,
};

// Foreground and background colours change places; bright and blink stay.
int reversed(int attr) {
    return (attr & (kBright | kBlink)) | ((attr & kForegroundColour) << kBackgroundShift) |
           ((attr & kBackgroundColour) >> kBackgroundShift);
}

// What a value other than reverse does to the attribute: the bits in `keep`
// stay, those in `set` are set, and a colour selection adds colour map entry
// `colourIndex` at `colourShift`. A table, not a chain of tests: art changes
// colour every few cells, with values in no order a branch predictor learns.
struct RenditionEffect {
    int keep = ~0;
    int set = 0;
    int colourMask = 0;  // all bits for a colour selection, meaningless on a monochrome adapter
    int colourShift = 0;
    std::size_t colourIndex = 0;
};

// Every value past the colours has no effect; they share the last entry.
constexpr int kNoEffect = kBackgroundLast + 1;

constexpr std::array<RenditionEffect, kNoEffect + 1> kEffects = [] {
    std::array<RenditionEffect, kNoEffect + 1> effects{};
    effects[kReset] = {0, kAnsiNormalAttr, 0, 0, 0};
    effects[kBold] = {~0, kBright, 0, 0, 0};
    effects[kBlinkOn] = {~0, kBlink, 0, 0, 0};
    for (int value = kForegroundFirst; value <= kForegroundLast; ++value) {
        effects[std::size_t(value)] = {~kForegroundColour & 0xFF, 0, ~0, 0,
                                       std::size_t(value - kForegroundFirst)};
    }
    for (int value = kBackgroundFirst; value <= kBackgroundLast; ++value) {
        effects[std::size_t(value)] = {~kBackgroundColour & 0xFF, 0, ~0, kBackgroundShift,
                                       std::size_t(value - kBackgroundFirst)};
    }
    return effects;
}();

// Every value acts on the current attribute; there are no separate flags.
int applyRendition(int attr, int value) {
    const auto index = static_cast<std::size_t>(
        static_cast<unsigned>(value) < unsigned(kNoEffect) ? value : kNoEffect);
    const RenditionEffect& effect = kEffects[index];
    if (AnsiState.Mono != 0 && effect.colourMask != 0) return attr;
    const int colour = AnsiState.ColourMap[effect.colourIndex] << effect.colourShift;
    const int changed = (attr & effect.keep) | effect.set | (colour & effect.colourMask);
    return value == kReverse ? reversed(attr) : changed;
}

}  // namespace

void AnsiSelectGraphicRendition() {
    AnsiStoreParameter();
    AnsiApplyRenditions();
}

void AnsiApplyRenditions() {
    if (AnsiState.ParamCount == 0) {  // ESC[m, ESC[;m: no digits at all
        AnsiState.Params[0] = 0;
        AnsiState.ParamCount = 1;
    }
    const int count =
        std::min<int>(AnsiState.ParamCount, static_cast<int>(AnsiState.Params.size()));
    int attr = AnsiState.Attr;
    for (int i = 0; i < count; ++i)
        attr = applyRendition(attr, AnsiState.Params[static_cast<std::size_t>(i)]);
    AnsiState.Attr = static_cast<std::int16_t>(attr);
}
