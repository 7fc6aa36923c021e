/*
 * Moves pictures between RgbImage, a packed buffer of three bytes per pixel, and PNG files through
 * libpng's simplified png_image interface. rgbImageOf copies renderer output without its alpha.
 * writeRgbPng checks the buffer size before writing. readRgbPng has libpng convert any PNG it
 * reads to 8-bit RGB.
 */
#include "tools/screen_png/png_file.h"

#include <png.h>

namespace screen_png {

pc::Rgb RgbImage::at(int x, int y) const {
    // Pixel (x, y) starts at (y * width + x) * 3, and x and y must lie inside the image because
    // the index is not checked.
    const std::size_t offset = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2]};
}

RgbImage rgbImageOf(const std::vector<pixels::Rgba>& picture, int width, int height) {
    RgbImage image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(picture.size() * 3);
    for (const pixels::Rgba& pixel : picture) {
        image.pixels.push_back(pixel.r);
        image.pixels.push_back(pixel.g);
        image.pixels.push_back(pixel.b);
    }
    return image;
}

bool writeRgbPng(const RgbImage& image, const std::string& path) {
    // The buffer must hold exactly width * height * 3 bytes, since libpng reads that many from it.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        return false;
    }
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.width);
    description.height = static_cast<png_uint_32>(image.height);
    description.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng the rows are packed, width * 3 bytes apart.
    const bool written = png_image_write_to_file(&description, path.c_str(), 0, image.pixels.data(),
                                                 0, nullptr) != 0;
    png_image_free(&description);
    return written;
}

std::optional<RgbImage> readRgbPng(const std::string& path) {
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&description, path.c_str()) == 0) return std::nullopt;
    // Setting the format after begin_read makes finish_read convert to RGB. PNG_IMAGE_SIZE then
    // sizes the buffer for that format.
    description.format = PNG_FORMAT_RGB;
    RgbImage image;
    image.width = static_cast<int>(description.width);
    image.height = static_cast<int>(description.height);
    image.pixels.resize(PNG_IMAGE_SIZE(description));
    if (png_image_finish_read(&description, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&description);
        return std::nullopt;
    }
    return image;
}

}  // namespace screen_png
