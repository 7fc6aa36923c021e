#pragma once
// A pixel as the renderer writes it: red, green, blue and alpha bytes in
// that order in memory, the layout SDL's ABGR8888 textures and the web's
// ImageData take as they are.
#include <cstdint>

namespace pixels {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;  // always opaque
    bool operator==(const Rgba&) const = default;
};

}  // namespace pixels
