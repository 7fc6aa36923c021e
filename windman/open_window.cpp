/*
 * Turns the window module's call parameters into a WindowLook and draws it, either once at full
 * size or once for each explosion frame, every frame drawn over the one before.
 */
#include "windman/open_window.h"

#include "platform/fatal_error.h"
#include "screen/screen_effects.h"
#include "windman/explosion.h"
#include "windman/video_text.h"
#include "windman/window_drawing.h"

void OpenWindow(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                std::int16_t frameStyle, std::int16_t foreground, std::int16_t background,
                std::int16_t explodeDelay, std::int16_t shadow, std::int16_t titleForeground,
                const std::string& title, std::int16_t page, std::int16_t directWrite) {
    pc::ModuleScope scope("WINDMAN");
    // The explosion divides by the width and the height.
    if (top > bottom || left > right) return;

    windman::WindowLook look;
    look.frameStyle = frameStyle;
    // Both attributes share the background; the title differs from the window only in its
    // foreground.
    MakeAttribute(foreground, background, look.windowAttribute);
    MakeAttribute(titleForeground, background, look.titleAttribute);
    look.shadow = shadow;
    look.title = title;
    look.target = {page, directWrite};

    const windman::WindowRect window{top, left, bottom, right};
    if (explodeDelay == 0) {
        windman::drawWindow(window, look);
        return;
    }
    for (const windman::WindowRect& frame : windman::explosionFrames(window)) {
        windman::drawWindow(frame, look);
        // A negative delay still draws every frame, only without WaitRetrace between them.
        if (explodeDelay > 0) WaitRetrace(explodeDelay);
    }
}
