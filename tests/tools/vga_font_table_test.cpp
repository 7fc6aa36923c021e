// The font table compiled into the pixel renderer is the VGA font of the
// fonts-pc package, glyph for glyph, as its generator makes it today.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pixels/vga_font_rows.h"
#include "tools/vga_font_table/font_table_source.h"
#include "tools/vga_font_table/vga_font_rasteriser.h"

namespace {

// Unlike the fixture's cached font, this rasterises the file on every call. After a failure it
// returns nullopt, so the callers' ASSERT stops the test.
std::optional<vga_font_table::FontRows> systemFont() {
    std::string error;
    auto rows = vga_font_table::rasteriseVgaFont(vga_font_table::kDefaultVgaFontPath, error);
    if (!rows) ADD_FAILURE() << error << " (the font comes with the fonts-pc package)";
    return rows;
}

TEST(VgaFontTable, CompiledTableIsTheSystemFont) {
    const auto rows = systemFont();
    ASSERT_TRUE(rows.has_value());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        ASSERT_EQ(int(pixels::kVgaFontRows[i]), int((*rows)[i]))
            << "code " << i / 16 << " scan line " << i % 16;
    }
}

TEST(VgaFontTable, CommittedSourceIsWhatTheGeneratorWrites) {
    const auto rows = systemFont();
    ASSERT_TRUE(rows.has_value());
    std::ifstream file(std::string(TARAVELLE_SOURCE_DIR) + "/pixels/vga_font_rows.cpp",
                       std::ios::binary);
    std::stringstream committed;
    committed << file.rdbuf();
    // A mismatch means the committed source no longer matches what the generator writes, and the
    // message names the command that writes it again.
    EXPECT_EQ(committed.str(), vga_font_table::fontTableSource(*rows))
        << "run: build/tools/vga_font_table/vga_font_table pixels/vga_font_rows.cpp";
}

TEST(VgaFontTable, MissingFontIsReported) {
    std::string error;
    EXPECT_FALSE(vga_font_table::rasteriseVgaFont("/nonexistent/font.ttf", error).has_value());
    // The error text names the font path that could not be read.
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
