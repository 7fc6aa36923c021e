// Resetting the engine, and its small setters (cursor tracking, music switch).
#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace {

constexpr std::uint8_t kMonochromeMode = 7;

// ANSI colour order (black, red, green, yellow, blue, magenta, cyan, white)
// to PC text colours.
constexpr std::array<std::int16_t, 8> kAnsiToPcColour = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

void AnsiInit() {
    AnsiState.Attr = kAnsiNormalAttr;
    AnsiState.ParseState = kAnsiGround;
    AnsiState.MusicState = kAnsiNoMusic;
    AnsiState.MusicSwitch = kAnsiOff;
    AnsiState.TrackCursor = kAnsiOn;
    AnsiState.ColourMap = kAnsiToPcColour;

    const bool mono = pc::biosGetVideoState().mode == kMonochromeMode;
    AnsiState.VideoSeg =
        static_cast<std::int16_t>(mono ? pc::kMonoTextSegment : pc::kColourTextSegment);
    AnsiState.Mono = mono ? kAnsiOn : kAnsiOff;
    AnsiState.CrtPort = static_cast<std::int16_t>(pc::peek16(pc::bda::kSegment, pc::bda::kCrtPort));

    AnsiSetWindow(-1, -1, 0, 0, 0);
}

void AnsiEnsureInitialised() {
    if (AnsiState.VideoSeg == 0) AnsiInit();
}

void AnsiSetCursorTracking(std::int16_t flag) {
    AnsiState.TrackCursor = flag != 0 ? kAnsiOn : kAnsiOff;
}

void AnsiSetMusic(std::int16_t flag) { AnsiState.MusicSwitch = flag; }

std::int16_t AnsiVideoSegment() { return AnsiState.VideoSeg; }
