// vga_font_table [--font FILE.ttf] OUTPUT.cpp  Writes the pixel renderer's
// font table (pixels/vga_font_rows.cpp) from the VGA's 8 x 16 TrueType font,
// so that the program draws text without a font file or FreeType at run time.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/vga_font_table/font_table_source.h"
#include "tools/vga_font_table/vga_font_rasteriser.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: vga_font_table [--font FILE.ttf] OUTPUT.cpp\n"
                 "  --font  the VGA's 8 x 16 TrueType font (default %s)\n",
                 vga_font_table::kDefaultVgaFontPath);
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "vga_font_table: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string fontPath = vga_font_table::kDefaultVgaFontPath;
    std::string outputPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--font" && i + 1 < argc) {
            fontPath = argv[++i];
        } else if (argument.starts_with("-") || !outputPath.empty()) {
            return usage();
        } else {
            outputPath = argument;
        }
    }
    if (outputPath.empty()) return usage();

    std::string error;
    const auto rows = vga_font_table::rasteriseVgaFont(fontPath, error);
    if (!rows) return fail(error);
    std::ofstream output(outputPath, std::ios::binary);
    output << vga_font_table::fontTableSource(*rows);
    output.close();
    if (!output) return fail("cannot write " + outputPath);
    return 0;
}
