/*
 * Translates each of the 256 code page 437 codes into what a terminal is sent. cp437CodePoint is
 * the base mapping. The UTF-8 table is built from it once, on first use, and the reverse lookup
 * searches it. cp437Ascii serves terminals without UTF-8, giving a plain ASCII look-alike or a DEC
 * special graphics letter that the caller must send with that set selected. cp437Byte serves
 * terminals that take the raw code page, replacing only the codes they would take as controls.
 */
#include "term/cp437_glyphs.h"

#include <array>
#include <string>

#include "term/utf8.h"

namespace term {
namespace {

// Codes 0-31: the symbols of the VGA font (0 is a blank cell).
constexpr std::array<char32_t, 32> kLowSymbols = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Code 127 is drawn as a house, not taken as delete.
constexpr char32_t kHouse = 0x2302;  // code 127

// Codes 128-255: accented letters, line and block drawing, Greek and maths.
// Code 255 (a no-break space in the character set) is a blank cell.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x0020,
};

// Symbols that terminals with colour fonts may draw as emoji unless the
// text presentation selector follows them.
constexpr std::array<char32_t, 10> kEmojiCapable = {
    0x263A, 0x2665, 0x2666, 0x2663, 0x2660, 0x2642, 0x2640, 0x2195, 0x203C, 0x2194,
};
// Variation selector 15, which asks the terminal for the monochrome text form of the symbol before
// it.
constexpr char32_t kTextPresentation = 0xFE0E;

bool isEmojiCapable(char32_t codePoint) {
    for (char32_t candidate : kEmojiCapable) {
        if (candidate == codePoint) return true;
    }
    return false;
}

// Each entry is the glyph's UTF-8 bytes, followed by the selector's three bytes for the ten
// symbols listed above.
std::array<std::string, 256> buildUtf8Table() {
    std::array<std::string, 256> table;
    for (int code = 0; code < 256; ++code) {
        const char32_t codePoint = cp437CodePoint(static_cast<std::uint8_t>(code));
        appendUtf8(table[code], codePoint);
        if (isEmojiCapable(codePoint)) appendUtf8(table[code], kTextPresentation);
    }
    return table;
}

// A glyph sent as an ordinary ASCII character.
constexpr AsciiGlyph plain(char c) { return {c, false}; }
// A glyph that must be sent while the DEC line-drawing set is selected.
constexpr AsciiGlyph dec(char c) { return {c, true}; }

// DEC special graphics: j ┘  k ┐  l ┌  m └  n ┼  q ─  t ├  u ┤  v ┴  w ┬  x │
// a ▒  ` ◆  f °  g ±  y ≤  z ≥  { π  } £  ~ ·
constexpr std::array<AsciiGlyph, 32> kAsciiLow = {
    plain(' '), plain('o'), plain('O'), plain('v'), dec('`'),   plain('+'), plain('^'), plain('*'),
    plain('#'), plain('o'), plain('#'), plain('m'), plain('f'), plain('d'), plain('d'), plain('*'),
    plain('>'), plain('<'), plain('|'), plain('!'), plain('P'), plain('S'), plain('_'), plain('|'),
    plain('^'), plain('v'), plain('>'), plain('<'), plain('L'), plain('-'), plain('^'), plain('v'),
};

// Double and mixed box lines map to the single-line DEC pieces, since that set holds only single
// lines. The half blocks fall back to plain ASCII shapes.
constexpr std::array<AsciiGlyph, 128> kAsciiHigh = {
    // 80h: accented letters
    plain('C'),
    plain('u'),
    plain('e'),
    plain('a'),
    plain('a'),
    plain('a'),
    plain('a'),
    plain('c'),
    plain('e'),
    plain('e'),
    plain('e'),
    plain('i'),
    plain('i'),
    plain('i'),
    plain('A'),
    plain('A'),
    plain('E'),
    plain('a'),
    plain('A'),
    plain('o'),
    plain('o'),
    plain('o'),
    plain('u'),
    plain('u'),
    plain('y'),
    plain('O'),
    plain('U'),
    plain('c'),
    dec('}'),
    plain('Y'),
    plain('P'),
    plain('f'),
    // A0h
    plain('a'),
    plain('i'),
    plain('o'),
    plain('u'),
    plain('n'),
    plain('N'),
    plain('a'),
    plain('o'),
    plain('?'),
    plain('-'),
    plain('-'),
    plain('/'),
    plain('/'),
    plain('!'),
    plain('<'),
    plain('>'),
    // B0h: shades and lines
    dec('a'),
    dec('a'),
    dec('a'),
    dec('x'),
    dec('u'),
    dec('u'),
    dec('u'),
    dec('k'),
    dec('k'),
    dec('u'),
    dec('x'),
    dec('k'),
    dec('j'),
    dec('j'),
    dec('j'),
    dec('k'),
    // C0h
    dec('m'),
    dec('v'),
    dec('w'),
    dec('t'),
    dec('q'),
    dec('n'),
    dec('t'),
    dec('t'),
    dec('m'),
    dec('l'),
    dec('v'),
    dec('w'),
    dec('t'),
    dec('q'),
    dec('n'),
    dec('v'),
    // D0h: lines, then blocks
    dec('v'),
    dec('w'),
    dec('w'),
    dec('m'),
    dec('m'),
    dec('l'),
    dec('l'),
    dec('n'),
    dec('n'),
    dec('j'),
    dec('l'),
    plain('#'),
    plain('_'),
    plain('['),
    plain(']'),
    plain('~'),
    // E0h: Greek and maths
    plain('a'),
    plain('B'),
    plain('G'),
    dec('{'),
    plain('E'),
    plain('s'),
    plain('u'),
    plain('t'),
    plain('O'),
    plain('O'),
    plain('O'),
    plain('d'),
    plain('8'),
    plain('o'),
    plain('e'),
    plain('n'),
    plain('='),
    dec('g'),
    dec('z'),
    dec('y'),
    plain('('),
    plain(')'),
    plain('/'),
    plain('~'),
    dec('f'),
    dec('~'),
    dec('~'),
    plain('v'),
    plain('n'),
    plain('2'),
    plain('#'),
    plain(' '),
};

}  // namespace

// 0-31 use the symbol table, 32-126 are ASCII itself, 127 is the house, and 128-255 use the high
// table.
char32_t cp437CodePoint(std::uint8_t code) {
    if (code < 32) return kLowSymbols[code];
    if (code < 127) return code;
    if (code == 127) return kHouse;
    return kHighHalf[code - 128];
}

std::optional<std::uint8_t> cp437FromCodePoint(char32_t codePoint) {
    // The search runs over 1 to 254 only, so a typed space maps to 32 and never to the blank codes
    // 0 or 255, which also give U+0020.
    for (int code = 1; code < 255; ++code) {
        if (cp437CodePoint(static_cast<std::uint8_t>(code)) == codePoint) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return std::nullopt;
}

std::string_view cp437Utf8(std::uint8_t code) {
    // Built on the first call; the returned view points into this static table and stays valid.
    static const std::array<std::string, 256> table = buildUtf8Table();
    return table[code];
}

AsciiGlyph cp437Ascii(std::uint8_t code) {
    if (code < 32) return kAsciiLow[code];
    if (code < 127) return plain(static_cast<char>(code));
    // The house has no ASCII look-alike; a caret suggests its roof.
    if (code == 127) return plain('^');
    return kAsciiHigh[code - 128];
}

char cp437Byte(std::uint8_t code) {
    if (code < 0x20 || code == 0x7F) {
        const AsciiGlyph glyph = cp437Ascii(code);
        // A line-drawing stand-in would need the DEC set, which these
        // terminals do not all have.
        return glyph.lineDrawing ? '+' : glyph.character;
    }
    // Every other code, 128 to 255 included, goes out unchanged for the terminal's own code page.
    return static_cast<char>(code);
}

}  // namespace term
