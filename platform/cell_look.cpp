/*
 * Turns an attribute byte into the colours and glyph visibility a cell is drawn with. colourLook
 * takes the low nibble as the foreground index and the high bits as the background, with bit 7
 * read either as blink or as a fourth background bit. On a monochrome frame it uses monochromeLook
 * instead, whose reading is mapped onto palette entries 0, 7 and 15. The blink phase is computed
 * from emulated time alone.
 */
#include "platform/cell_look.h"

#include "platform/timing.h"

namespace pc {
namespace {

constexpr std::uint8_t kForegroundMask = 0x0F;
constexpr std::uint8_t kLowColourMask = 0x07;
constexpr std::uint8_t kBrightBackgroundMask = 0x0F;
constexpr std::uint8_t kIntensityBit = 0x08;
constexpr std::uint8_t kBlinkBit = 0x80;
constexpr int kBackgroundShift = 4;

// The phase flips every 16 frames, so one full on-off cycle takes 32.
constexpr std::uint64_t kBlinkHalfPeriodNs = 16 * timing::kFrameNs;

constexpr std::size_t kBlack = 0;
constexpr std::size_t kNormalGrey = 7;
constexpr std::size_t kBrightWhite = 15;

ColourLook monochromeColours(const ScreenFrame& frame, std::uint8_t attribute, bool blinkOn) {
    const MonochromeLook mono = monochromeLook(attribute, frame.blinkEnabled);
    ColourLook look;
    // A visible blinking cell loses only its glyph in the off phase; the background stays.
    look.glyphVisible = mono.visible && !(mono.blinks && !blinkOn);
    if (!mono.visible) {
        look.foreground = frame.colours[kBlack];
        look.background = frame.colours[kBlack];
    } else if (mono.reverse) {
        // Reverse video: black or grey glyph on grey, or on bright white when bit 7 brightens the
        // background.
        look.foreground = frame.colours[mono.bright ? kNormalGrey : kBlack];
        look.background = frame.colours[mono.brightBackground ? kBrightWhite : kNormalGrey];
    } else {
        look.foreground = frame.colours[mono.bright ? kBrightWhite : kNormalGrey];
        // With blinking off, bit 7 turns the black background of normal text grey.
        look.background = frame.colours[mono.brightBackground ? kNormalGrey : kBlack];
        look.underline = mono.underline;
    }
    return look;
}

}  // namespace

// Example: with half period H, times from 0 to just under H are on, from H to just under 2H off.
bool blinkPhaseOn(std::uint64_t emulatedNs) { return (emulatedNs / kBlinkHalfPeriodNs) % 2 == 0; }

std::uint64_t nextBlinkToggle(std::uint64_t emulatedNs) {
    // Example: at 1.5H or exactly at H, the next toggle is 2H, never the present time.
    return (emulatedNs / kBlinkHalfPeriodNs + 1) * kBlinkHalfPeriodNs;
}

MonochromeLook monochromeLook(std::uint8_t attribute, bool blinkEnabled) {
    const int foreground = attribute & kLowColourMask;
    const int background = (attribute >> kBackgroundShift) & kLowColourMask;
    MonochromeLook look;
    look.bright = (attribute & kIntensityBit) != 0;
    look.blinks = blinkEnabled && (attribute & kBlinkBit) != 0;
    look.brightBackground = !blinkEnabled && (attribute & kBlinkBit) != 0;
    // Only the low three bits count, so attribute 70h and 78h are reverse video, while foreground
    // 0 on any background 0 to 6, such as 08h or 10h, is invisible.
    if (foreground == 0 && background == kLowColourMask) {
        look.reverse = true;
    } else if (foreground == 0) {
        look.visible = false;
    } else {
        // Only foreground 1 underlines, so 01h and 09h are underlined, 09h also bright.
        look.underline = foreground == 1;
    }
    return look;
}

ColourLook colourLook(const ScreenFrame& frame, std::uint8_t attribute, bool blinkOn) {
    if (frame.monochrome) return monochromeColours(frame, attribute, blinkOn);
    // Example: 9Eh gives foreground 14 on background 1, blinking, with blinking on, and foreground
    // 14 on background 9 with it off.
    const std::uint8_t backgroundMask = frame.blinkEnabled ? kLowColourMask : kBrightBackgroundMask;
    ColourLook look;
    look.foreground = frame.colours[attribute & kForegroundMask];
    look.background = frame.colours[(attribute >> kBackgroundShift) & backgroundMask];
    look.glyphVisible = !(blinks(frame, attribute) && !blinkOn);
    return look;
}

bool blinks(const ScreenFrame& frame, std::uint8_t attribute) {
    return frame.blinkEnabled && (attribute & kBlinkBit) != 0;
}

}  // namespace pc
