/*
 * Opens the TrueType font through FreeType at 16 pixels high, renders each of the 256 codes as a
 * one-bit bitmap and ORs its dots into that code's 16 row bytes. Each dot is placed using the
 * face's ascender as the baseline and the glyph's own offsets. Dots in the ninth column are not
 * stored; they are checked against the adapter's rule. A missing glyph or a stray dot stops the
 * whole table and leaves a message in `error`.
 */
#include "tools/vga_font_table/vga_font_rasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <memory>

#include "term/cp437_glyphs.h"

namespace vga_font_table {
namespace {

// These deleters free FreeType on every early return in rasteriseVgaFont; the face handle is
// declared after the library handle, so it is destroyed first.
struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FaceHandle = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// Column index kGlyphColumns (8) is the adapter's ninth column; a dot there is valid but goes into
// `ninth`, not into the row byte.
constexpr int kCellColumns = kGlyphColumns + 1;

bool joinsNinthDot(std::uint8_t code) { return code >= 0xC0 && code <= 0xDF; }

// Writes the glyph of `code` into its 16 rows. A dot outside the 9 x 16
// cell, or a ninth dot other than the adapter's, would mean the font is not
// the VGA's, so it is an error rather than cut off.
bool rasterise(FT_Face face, std::uint8_t code, int baseline, std::uint8_t* rows,
               std::string& error) {
    std::array<bool, kGlyphRows> ninth{};
    // Glyph index 0 means FreeType found no mapping for the code, so a missing glyph is an error
    // rather than a blank cell.
    const FT_UInt glyphIndex = FT_Get_Char_Index(face, term::cp437CodePoint(code));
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
        const int row = baseline - slot->bitmap_top + static_cast<int>(y);
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Mono bitmaps pack 8 pixels a byte, with the leftmost pixel in bit 7; x = 9 reads bit
            // 6 of byte 1.
            if ((line[x / 8] >> (7 - x % 8) & 1) == 0) continue;
            const int column = slot->bitmap_left + static_cast<int>(x);
            if (row < 0 || row >= kGlyphRows || column < 0 || column >= kCellColumns) {
                error = "code " + std::to_string(code) + " draws outside the 9 x 16 cell";
                return false;
            }
            if (column == kGlyphColumns) {
                ninth[std::size_t(row)] = true;
            } else {
                rows[row] |= static_cast<std::uint8_t>(0x80u >> column);
            }
        }
    }
    for (int row = 0; row < kGlyphRows; ++row) {
        // The check runs both ways: a ninth dot is required exactly where a C0h-DFh code has its
        // eighth dot (bit 0) set, and forbidden in every other row and code.
        if (ninth[std::size_t(row)] != (joinsNinthDot(code) && (rows[row] & 1u) != 0)) {
            error = "code " + std::to_string(code) + " has a ninth dot the adapter would not draw";
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<FontRows> rasteriseVgaFont(const std::string& path, std::string& error) {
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
    if (FT_Set_Pixel_Sizes(face.get(), 0, kGlyphRows) != 0) {
        error = "the font " + path + " cannot be drawn 16 pixels high";
        return std::nullopt;
    }
    // Scan lines above the baseline: 12 of the VGA's 16.
    const int baseline = static_cast<int>(face->size->metrics.ascender >> 6);

    // The table starts zeroed because rasterise only ORs bits in, so rows without dots stay 0.
    FontRows font{};
    for (int code = 0; code < 256; ++code) {
        if (!rasterise(face.get(), static_cast<std::uint8_t>(code), baseline,
                       font.data() + code * kGlyphRows, error)) {
            return std::nullopt;
        }
    }
    return font;
}

}  // namespace vga_font_table
