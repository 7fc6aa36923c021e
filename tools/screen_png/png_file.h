#pragma once
// PNG files of RGB pictures.
#include <optional>
#include <string>

#include "tools/screen_png/screen_renderer.h"

namespace screen_png {

bool writeRgbPng(const RgbImage& image, const std::string& path);

// Reads any PNG as 8-bit RGB; used to check what was written.
std::optional<RgbImage> readRgbPng(const std::string& path);

}  // namespace screen_png
