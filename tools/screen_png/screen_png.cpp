/*
 * Draws a screen frame through the pixel renderer and hands that picture, with its width and
 * height, to the PNG writer, whose result is returned.
 */
#include "tools/screen_png/screen_png.h"

#include "pixels/text_renderer.h"
#include "tools/screen_png/png_file.h"

namespace screen_png {

bool writeScreenPng(const pc::ScreenFrame& frame, const std::string& path, bool blinkPhaseOn) {
    return writeRgbPng(rgbImageOf(pixels::renderPicture(frame, blinkPhaseOn), pixels::kPictureWidth,
                                  pixels::kPictureHeight),
                       path);
}

}  // namespace screen_png
