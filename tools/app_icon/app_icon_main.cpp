// app_icon: the program's desktop icon, a square PNG of the centre of the
// title picture as the VGA draws it.
//   app_icon TITLE-PICTURE OUTPUT.png SIZE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pixels/text_renderer.h"
#include "tools/app_icon/square_icon.h"
#include "tools/screen_png/png_file.h"
#include "tools/screen_png/screen_file.h"

namespace {

// Prefixes the tool's name to the message and returns 1, so main can return it directly as the
// exit status.
int fail(const std::string& message) {
    std::fprintf(stderr, "app_icon: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, which keeps it apart from the 1 used for every other
    // failure.
    if (argc != 4) {
        std::fprintf(stderr, "usage: app_icon TITLE-PICTURE OUTPUT.png SIZE\n");
        return 2;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    // atoi gives 0 for text that is not a number, and the range check below rejects 0.
    const int size = std::atoi(argv[3]);
    if (size < 16 || size > pixels::kPictureHeight) return fail("SIZE must be 16 to 400");
    const auto bytes = screen_png::readWholeFile(input);
    if (!bytes) return fail("cannot read " + input);
    std::string error;
    const auto frame = screen_png::screenFromFileBytes(*bytes, error);
    if (!frame) return fail(input + ": " + error);
    // The rendered frame becomes an RGB image of the picture's full width and height, which
    // squareIcon turns into a SIZE by SIZE square.
    const screen_png::RgbImage picture = screen_png::rgbImageOf(
        pixels::renderPicture(*frame, true), pixels::kPictureWidth, pixels::kPictureHeight);
    if (!screen_png::writeRgbPng(app_icon::squareIcon(picture, size), output))
        return fail("cannot write " + output);
    return 0;
}
