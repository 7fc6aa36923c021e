/*
 * Builds the 256-glyph font by having FreeType rasterise each code page 437 character of a
 * TrueType file as a one-bit bitmap, 16 pixels high. loadVgaFont holds the library and the face in
 * unique_ptr handles, which release them on every return. It measures the baseline once and then
 * calls rasterise for each code. rasterise clips the bitmap into the 9 x 16 cell and leaves the
 * ninth column to withNinthColumn. The first glyph that fails aborts the whole load, with its
 * reason in error.
 */
#include "tools/screen_png/vga_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "term/cp437_glyphs.h"

namespace screen_png {
namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FaceHandle = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// The ROM font draws 8 columns; the adapter adds a ninth, which repeats the
// eighth for the line-drawing codes so that horizontal lines join up, and is
// background for every other code.
constexpr int kRomColumns = 8;
constexpr std::uint8_t kFirstLineDrawingCode = 192;
constexpr std::uint8_t kLastLineDrawingCode = 223;

std::uint16_t withNinthColumn(std::uint8_t code, std::uint16_t mask) {
    // Masking first keeps the eight ROM columns and drops any pixel the rasteriser put in column
    // 8. Example: code 196 with mask 0xFF has bit 7 set, so bit 8 is added and the row becomes
    // 0x1FF. The same mask under code 65 stays 0xFF.
    const std::uint16_t romColumns = mask & ((1u << kRomColumns) - 1u);
    const bool lineDrawing = code >= kFirstLineDrawingCode && code <= kLastLineDrawingCode;
    if (!lineDrawing) return romColumns;
    const std::uint16_t eighth = (romColumns >> (kRomColumns - 1)) & 1u;
    return static_cast<std::uint16_t>(romColumns | eighth << kRomColumns);
}

bool rasterise(FT_Face face, std::uint8_t code, int baseline,
               std::array<std::uint16_t, VgaFont::kCellHeight>& rows, std::string& error) {
    rows.fill(0);
    const char32_t codePoint = term::cp437CodePoint(code);
    // A code with no mapped code point stays an empty glyph and does not fail the load.
    if (codePoint == 0) return true;
    const FT_UInt glyphIndex = FT_Get_Char_Index(face, codePoint);
    if (glyphIndex == 0 ||
        FT_Load_Glyph(face, glyphIndex,
                      FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
        error = "the font has no glyph for code " + std::to_string(code);
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        error = "the font did not render code " + std::to_string(code) + " as a one-bit bitmap";
        return false;
    }
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // The bitmap is placed by its top bearing. With baseline 12 and bitmap_top 10, bitmap row
        // 0 lands on cell row 2. Rows outside 0 to 15 are dropped.
        const int row = baseline - slot->bitmap_top + static_cast<int>(y);
        if (row < 0 || row >= VgaFont::kCellHeight) continue;
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            const int column = slot->bitmap_left + static_cast<int>(x);
            if (column < 0 || column >= VgaFont::kCellWidth) continue;
            // A mono bitmap packs eight pixels into each byte, leftmost pixel in the high bit, so
            // pixel x is bit 7 - x % 8 of byte x / 8.
            if ((line[x / 8] >> (7 - x % 8) & 1) != 0)
                rows[static_cast<std::size_t>(row)] |= static_cast<std::uint16_t>(1u << column);
        }
    }
    for (auto& mask : rows) mask = withNinthColumn(code, mask);
    return true;
}

}  // namespace

std::optional<VgaFont> loadVgaFont(const std::string& path, std::string& error) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "cannot start the font renderer";
        return std::nullopt;
    }
    const LibraryHandle library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
        error = "cannot open the font " + path;
        return std::nullopt;
    }
    const FaceHandle face(rawFace);
    if (FT_Set_Pixel_Sizes(face.get(), 0, VgaFont::kCellHeight) != 0) {
        error = "the font " + path + " cannot be drawn 16 pixels high";
        return std::nullopt;
    }
    // Scan lines above the baseline: 12 of the VGA's 16.
    const int baseline = static_cast<int>(face->size->metrics.ascender >> 6);

    VgaFont font;
    // Loading stops at the first failing code, so error names that code only and no partial font
    // is returned.
    for (int code = 0; code < 256; ++code) {
        if (!rasterise(face.get(), static_cast<std::uint8_t>(code), baseline,
                       font.glyphs[static_cast<std::size_t>(code)], error)) {
            return std::nullopt;
        }
    }
    return font;
}

}  // namespace screen_png
