#include "tools/screen_png/cell_colours.h"

namespace screen_png {
namespace {

constexpr std::uint8_t kForegroundMask = 0x0F;
constexpr std::uint8_t kBackgroundMask = 0x07;
constexpr std::uint8_t kBrightBackgroundMask = 0x0F;
constexpr std::uint8_t kBlinkBit = 0x80;
constexpr std::uint8_t kIntensityBit = 0x08;
constexpr int kBackgroundShift = 4;

constexpr std::size_t kBlack = 0;
constexpr std::size_t kNormalGrey = 7;
constexpr std::size_t kBrightWhite = 15;

bool blinksOff(const pc::ScreenFrame& frame, std::uint8_t attribute, bool blinkPhaseOn) {
    return frame.blinkEnabled && (attribute & kBlinkBit) != 0 && !blinkPhaseOn;
}

std::size_t backgroundIndex(const pc::ScreenFrame& frame, std::uint8_t attribute) {
    const std::uint8_t mask = frame.blinkEnabled ? kBackgroundMask : kBrightBackgroundMask;
    return (attribute >> kBackgroundShift) & mask;
}

CellColours colourCell(const pc::ScreenFrame& frame, std::uint8_t attribute, bool blinkPhaseOn) {
    CellColours colours;
    colours.foreground = frame.colours[attribute & kForegroundMask];
    colours.background = frame.colours[backgroundIndex(frame, attribute)];
    colours.glyphVisible = !blinksOff(frame, attribute, blinkPhaseOn);
    return colours;
}

CellColours monochromeCell(const pc::ScreenFrame& frame, std::uint8_t attribute, bool blinkPhaseOn) {
    const int foreground = attribute & kBackgroundMask;
    const int background = (attribute >> kBackgroundShift) & kBackgroundMask;
    const bool bright = (attribute & kIntensityBit) != 0;
    const bool brightBackground = !frame.blinkEnabled && (attribute & kBlinkBit) != 0;
    CellColours colours;
    colours.glyphVisible = !blinksOff(frame, attribute, blinkPhaseOn);
    if (foreground == 0 && background == 7) {
        // Reverse video: dark glyph on a light cell.
        colours.foreground = frame.colours[bright ? kNormalGrey : kBlack];
        colours.background = frame.colours[brightBackground ? kBrightWhite : kNormalGrey];
    } else if (foreground == 0) {
        // Foreground 0 without the reverse background shows nothing at all.
        colours.foreground = frame.colours[kBlack];
        colours.background = frame.colours[kBlack];
    } else {
        colours.foreground = frame.colours[bright ? kBrightWhite : kNormalGrey];
        colours.background = frame.colours[brightBackground ? kNormalGrey : kBlack];
        colours.underline = foreground == 1;
    }
    return colours;
}

}  // namespace

CellColours cellColours(const pc::ScreenFrame& frame, std::uint8_t attribute, bool blinkPhaseOn) {
    return frame.monochrome ? monochromeCell(frame, attribute, blinkPhaseOn)
                            : colourCell(frame, attribute, blinkPhaseOn);
}

}  // namespace screen_png
