// screen_png: draws an 80 x 25 text screen file (a stored picture, a screen
// save file or a bare 4000-byte dump) as a 720 x 400 PNG in the VGA's font
// and standard colours.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/screen_png/screen_file.h"
#include "tools/screen_png/screen_png.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: screen_png [--blink-off] SCREEN-FILE OUTPUT.png\n"
                 "  --blink-off  draw blinking cells in their off phase\n");
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "screen_png: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool blinkPhaseOn = true;
    std::string inputPath;
    std::string outputPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--blink-off") {
            blinkPhaseOn = false;
        } else if (argument.starts_with("-")) {
            return usage();
        } else if (inputPath.empty()) {
            inputPath = argument;
        } else if (outputPath.empty()) {
            outputPath = argument;
        } else {
            return usage();
        }
    }
    if (outputPath.empty()) return usage();

    const auto bytes = screen_png::readWholeFile(inputPath);
    if (!bytes) return fail("cannot read " + inputPath);
    std::string error;
    const auto frame = screen_png::screenFromFileBytes(*bytes, error);
    if (!frame) return fail(inputPath + ": " + error);
    if (!screen_png::writeScreenPng(*frame, outputPath, blinkPhaseOn))
        return fail("cannot write " + outputPath);
    return 0;
}
