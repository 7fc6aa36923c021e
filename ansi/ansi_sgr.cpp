// Select graphic rendition: the attribute arithmetic of ESC[...m.
#include <algorithm>

#include "ansi/ansi_engine_steps.h"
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

int pcColour(int ansiColour) { return AnsiState.ColourMap[static_cast<std::size_t>(ansiColour)]; }

// Every value acts on the current attribute; there are no separate flags.
int applyRendition(int attr, int value) {
    if (value == kReset) return kAnsiNormalAttr;
    if (value == kBold) return attr | kBright;
    if (value == kBlinkOn) return attr | kBlink;
    if (value == kReverse) {
        // Foreground and background colours change places; bright and blink stay.
        return (attr & (kBright | kBlink)) | ((attr & kForegroundColour) << kBackgroundShift) |
               ((attr & kBackgroundColour) >> kBackgroundShift);
    }
    // Colour selections mean nothing to a monochrome adapter.
    if (AnsiState.Mono != 0) return attr;
    if (value >= kForegroundFirst && value <= kForegroundLast) {
        return (attr & ~kForegroundColour & 0xFF) | pcColour(value - kForegroundFirst);
    }
    if (value >= kBackgroundFirst && value <= kBackgroundLast) {
        return (attr & ~kBackgroundColour & 0xFF) | (pcColour(value - kBackgroundFirst) << kBackgroundShift);
    }
    return attr;
}

}  // namespace

void AnsiSelectGraphicRendition() {
    AnsiStoreParameter();
    if (AnsiState.ParamCount == 0) {  // ESC[m, ESC[;m: no digits at all
        AnsiState.Params[0] = 0;
        AnsiState.ParamCount = 1;
    }
    const int count = std::min<int>(AnsiState.ParamCount, static_cast<int>(AnsiState.Params.size()));
    int attr = AnsiState.Attr;
    for (int i = 0; i < count; ++i) attr = applyRendition(attr, AnsiState.Params[static_cast<std::size_t>(i)]);
    AnsiState.Attr = static_cast<std::int16_t>(attr);
}
