#include "tools/screen_png/screen_png.h"

#include <optional>

#include "tools/screen_png/png_file.h"
#include "tools/screen_png/screen_renderer.h"

namespace screen_png {
namespace {

const VgaFont* systemVgaFont() {
    static const std::optional<VgaFont> font = [] {
        std::string error;
        return loadVgaFont(kDefaultVgaFontPath, error);
    }();
    return font ? &*font : nullptr;
}

}  // namespace

bool writeScreenPng(const pc::ScreenFrame& frame, const std::string& path, bool blinkPhaseOn) {
    const VgaFont* font = systemVgaFont();
    return font != nullptr && writeScreenPng(frame, *font, path, blinkPhaseOn);
}

bool writeScreenPng(const pc::ScreenFrame& frame, const VgaFont& font, const std::string& path,
                    bool blinkPhaseOn) {
    return writeRgbPng(renderScreen(frame, font, blinkPhaseOn), path);
}

}  // namespace screen_png
