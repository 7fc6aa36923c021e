// The code page 437 glyph table, swept over all 256 codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "term/cp437_glyphs.h"

namespace {

// Codes 0, 32 and 255 draw as blanks and are the only codes allowed to map to U+0020.
bool isBlankCode(int code) { return code == 0 || code == 32 || code == 255; }

// Code points that the Unicode emoji data marks as possible emoji (outside
// ASCII), in the blocks where code page 437 has glyphs.
const std::set<char32_t>& emojiCapable() {
    // The set is built once, on first call, from a list and a few contiguous ranges, then shared
    // by every later call.
    static const std::set<char32_t> set = [] {
        std::set<char32_t> s = {
            0x00A9, 0x00AE, 0x203C, 0x2049, 0x2122, 0x2139, 0x21A9, 0x21AA, 0x231A, 0x231B, 0x2328,
            0x23CF, 0x24C2, 0x25AA, 0x25AB, 0x25B6, 0x25C0, 0x260E, 0x2611, 0x2614, 0x2615, 0x2618,
            0x261D, 0x2620, 0x2622, 0x2623, 0x2626, 0x262A, 0x262E, 0x262F, 0x2638, 0x2639, 0x263A,
            0x2640, 0x2642, 0x265F, 0x2660, 0x2663, 0x2665, 0x2666, 0x2668, 0x267B, 0x267E, 0x267F};
        for (char32_t c = 0x2194; c <= 0x2199; ++c) s.insert(c);
        for (char32_t c = 0x23E9; c <= 0x23F3; ++c) s.insert(c);
        for (char32_t c = 0x23F8; c <= 0x23FA; ++c) s.insert(c);
        for (char32_t c = 0x25FB; c <= 0x25FE; ++c) s.insert(c);
        for (char32_t c = 0x2600; c <= 0x2604; ++c) s.insert(c);
        for (char32_t c = 0x2648; c <= 0x2653; ++c) s.insert(c);
        return s;
    }();
    return set;
}

TEST(Cp437Glyphs, KnownGlyphs) {
    const std::pair<int, char32_t> known[] = {
        {1, U'\u263A'},    {2, U'\u263B'},    {3, U'\u2665'},    {7, U'\u2022'},
        {10, U'\u25D9'},   {13, U'\u266A'},   {16, U'\u25BA'},   {24, U'\u2191'},
        {27, U'\u2190'},   {31, U'\u25BC'},   {'A', U'A'},       {127, U'\u2302'},
        {0x80, U'\u00C7'}, {0xB0, U'\u2591'}, {0xC4, U'\u2500'}, {0xCD, U'\u2550'},
        {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xFE, U'\u25A0'}, {0, U' '},
        {255, U' '},
    };
    for (auto [code, codePoint] : known) {
        EXPECT_EQ(term::cp437CodePoint(std::uint8_t(code)), codePoint) << "code " << code;
    }
}

TEST(Cp437Glyphs, EveryVisibleCodeHasItsOwnPrintableGlyph) {
    std::set<char32_t> seen;
    for (int code = 0; code < 256; ++code) {
        const char32_t codePoint = term::cp437CodePoint(std::uint8_t(code));
        // No code may yield a C0 or C1 control code point or DEL, since a terminal would act on it
        // instead of drawing it.
        EXPECT_FALSE(codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
            << "control for " << code;
        if (isBlankCode(code)) {
            EXPECT_EQ(codePoint, U' ') << "code " << code;
        } else {
            EXPECT_NE(codePoint, U' ') << "code " << code;
            // set::insert reports false on a repeat, so two visible codes sharing a glyph fail
            // here.
            EXPECT_TRUE(seen.insert(codePoint).second) << "code " << code << " repeats a glyph";
        }
    }
}

TEST(Cp437Glyphs, NoEmojiWithoutTextPresentation) {
    const std::string selector = "\xEF\xB8\x8E";  // U+FE0E
    for (int code = 0; code < 256; ++code) {
        const char32_t codePoint = term::cp437CodePoint(std::uint8_t(code));
        const std::string utf8(term::cp437Utf8(std::uint8_t(code)));
        // A glyph counts as selected when its UTF-8 ends in the selector and is longer than the
        // selector alone.
        const bool selected = utf8.size() > 3 && utf8.compare(utf8.size() - 3, 3, selector) == 0;
        // Exactly the emoji-capable code points carry the selector: leaving it off one of them
        // fails, and so does adding it to any other.
        EXPECT_EQ(selected, emojiCapable().count(codePoint) == 1) << "code " << code;
    }
}

TEST(Cp437Glyphs, TypedCharactersMapBack) {
    // Codes 0, 32 and 255 are skipped because all three map to a blank, so the reverse mapping can
    // return only one of them.
    for (int code = 1; code < 255; ++code) {
        if (code == 32) continue;
        EXPECT_EQ(term::cp437FromCodePoint(term::cp437CodePoint(std::uint8_t(code))), code);
    }
    // A code point that no code maps to gives an empty optional.
    EXPECT_FALSE(term::cp437FromCodePoint(U'\u20AC').has_value());
}

TEST(Cp437Glyphs, AsciiApproximationsArePrintable) {
    for (int code = 0; code < 256; ++code) {
        const term::AsciiGlyph glyph = term::cp437Ascii(std::uint8_t(code));
        // Every approximation is printable ASCII, 20h to 7Eh.
        EXPECT_GE(glyph.character, 0x20) << "code " << code;
        EXPECT_LT(glyph.character, 0x7F) << "code " << code;
        if (glyph.lineDrawing) {
            // Line-drawing glyphs must fall in 5Fh to 7Eh, the range that the DEC special graphics
            // set redefines.
            EXPECT_TRUE(glyph.character >= 0x5F && glyph.character <= 0x7E) << "code " << code;
        }
    }
    EXPECT_EQ(term::cp437Ascii('x').character, 'x');
    EXPECT_FALSE(term::cp437Ascii('x').lineDrawing);
}

}  // namespace
