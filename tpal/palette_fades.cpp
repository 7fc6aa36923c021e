// Black-out, fades in and out, and brightness levels: subtractive passes over the saved palette.
#include <algorithm>

#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/ports.h"
#include "tpal/palette_guard.h"
#include "tpal/palette_ports.h"
#include "tpal/tpal.h"

namespace {

// A pass at this level or above shows every component as 0.
constexpr int kBlackLevel = 63;
// The largest drop between two passes of a fade.
constexpr int kFastestStep = 10;

}  // namespace

void BlackOutPalette() {
    pc::ModuleScope scope("TPAL");
    if (!tpal::paletteOperationAllowed()) return;
    tpal::selectFirstDacEntry();
    for (std::size_t i = 0; i < tpal::kDacBytes; ++i) pc::outPort(pc::kDacDataPort, 0);
}

void FadeInPalette(std::int16_t speed) {
    pc::ModuleScope scope("TPAL");
    if (!tpal::paletteOperationAllowed()) return;
    if (speed >= 1) {
        int step = std::min<int>(speed, kFastestStep);
        int level = kBlackLevel;
        bool lastStepTaken = false;
        for (;;) {
            tpal::writePalettePass(SavedPalette, level);
            level -= step;
            if (level > 0) continue;
            // A coarse step overshoots 0; one pass at level 1 always comes
            // before the exact palette, so the last change is never a jump.
            if (lastStepTaken) break;
            lastStepTaken = true;
            level = 1;
            step = 1;
        }
    }
    tpal::writePalettePass(SavedPalette, 0);
}

void FadeOutPalette(std::int16_t speed) {
    pc::ModuleScope scope("TPAL");
    if (!tpal::paletteOperationAllowed()) return;
    const int step = std::clamp<int>(speed, 1, kFastestStep);
    int level = 1;
    do {
        tpal::writePalettePass(SavedPalette, level);
        level += step;
    } while (level < kBlackLevel);
    BlackOutPalette();
}

void SetPaletteLevel(std::int16_t level) {
    pc::ModuleScope scope("TPAL");
    if (!tpal::paletteOperationAllowed()) return;
    if (level == 0) {
        FadeInPalette(0);
        return;
    }
    // Worked out wide: a level far below 0 must still give black, not wrap
    // round to a bright palette.
    const int darkening = std::clamp(kBlackLevel - int(level), 1, kBlackLevel);
    tpal::writePalettePass(SavedPalette, darkening);
}
