#pragma once
// PNG files of RGB pictures.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pixels/rgba.h"
#include "platform/screen_frame.h"

namespace screen_png {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows from the top, three bytes per pixel

    pc::Rgb at(int x, int y) const;
};

// The picture without its alpha, which the renderer keeps opaque.
RgbImage rgbImageOf(const std::vector<pixels::Rgba>& picture, int width, int height);

bool writeRgbPng(const RgbImage& image, const std::string& path);

// Reads any PNG as 8-bit RGB; used to check what was written.
std::optional<RgbImage> readRgbPng(const std::string& path);

}  // namespace screen_png
