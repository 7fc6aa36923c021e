/*
 * Tests the picture source reader, the stored byte form it leads to, and its UTF-8 decoder. A
 * source has three layers named chars, fore and back, in any order, each a name line followed by
 * 25 rows of 80 cells between bars; '#' lines and blank lines are skipped. parsePictureSource maps
 * each chars cell from UTF-8 to a code page 437 code and builds each attribute from the back and
 * fore colour letters. On a fault it returns nothing and fills SourceError with a line and a
 * message. pictureBytes writes a six-byte header followed by character and attribute pairs.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/picture_builder/picture_bytes.h"
#include "tools/picture_builder/picture_source.h"
#include "tools/picture_builder/utf8.h"

namespace {

using picture_builder::parsePictureSource;
using picture_builder::SourceError;

// A row is a bar, the cells and a bar, so an all-ASCII row of 80 cells is 83 bytes with its
// newline.
std::string row(const std::string& cells) { return "|" + cells + "|\n"; }

std::string layer(const std::string& name, const std::string& cells) {
    std::string text = name + "\n";
    for (int i = 0; i < 25; ++i) text += row(cells);
    return text;
}

// 80 cells of one character, in UTF-8.
std::string repeat(const std::string& character, int count = 80) {
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
}

std::string plainSource() {
    return "# a comment\n\n" + layer("chars", repeat(" ")) + layer("fore", repeat("w")) +
           layer("back", repeat("k"));
}

TEST(PictureSource, ComposesCharactersAndColoursOfEachCell) {
    // Row 1 of each layer differs from the rest; layers may come in any order.
    std::string chars = "chars\n" + row("░▒▓█▀▄·" + repeat("A", 73));
    std::string fore = "fore\n" + row("kbgcrmywKBGCRMYW" + repeat("W", 64));
    std::string back = "back\n" + row("kbgcrmyw" + repeat("k", 72));
    for (int i = 1; i < 25; ++i) {
        chars += row(repeat(" "));
        fore += row(repeat("w"));
        back += row(repeat("b"));
    }
    SourceError error;
    const auto picture = parsePictureSource(back + "# between layers\n" + chars + fore, error);
    ASSERT_TRUE(picture.has_value()) << error.line << ": " << error.message;

    const std::uint8_t expectedChars[] = {176, 177, 178, 219, 223, 220, 250, 'A'};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(picture->at(0, column).character, expectedChars[column]) << column;
        // The lower-case letters kbgcrmyw are colours 0 to 7, so column 3 has c on c and attribute
        // 33h.
        EXPECT_EQ(picture->at(0, column).attribute, column << 4 | column) << column;
    }
    // Upper-case W is colour 15, here on background k, 0. The last cell is w, 7, on b, 1.
    EXPECT_EQ(picture->at(0, 15).attribute, 0x0F);
    EXPECT_EQ(picture->at(24, 79).character, ' ');
    EXPECT_EQ(picture->at(24, 79).attribute, 0x17);
}

TEST(PictureSource, StoredFormIsHeaderThenCells) {
    SourceError error;
    auto picture = parsePictureSource(plainSource(), error);
    ASSERT_TRUE(picture.has_value());
    picture->at(24, 79) = {'Z', 0x4E};
    const auto bytes = picture_builder::pictureBytes(*picture);
    ASSERT_EQ(bytes.size(), 4006u);
    // The header is 80 columns, 25 rows and a cell length of 4000 (A0h 0Fh), each as two
    // little-endian bytes. The first cell follows: a space on 07h.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<std::uint8_t>{80, 0, 25, 0, 0xA0, 0x0F, ' ', 0x07}));
    EXPECT_EQ(bytes[4004], 'Z');
    EXPECT_EQ(bytes[4005], 0x4E);
}

TEST(PictureSource, FaultsAreNamedWithTheirLine) {
    const std::string good = plainSource();
    // The comment line holds no bar, so the first '|' opens the chars layer's first row. Replacing
    // 83 bytes swaps exactly that row and its newline.
    const auto firstCharsRow = good.find("|");
    const int firstCharsLine = 4;  // after the comment, the blank line and "chars"
    struct Case {
        const char* name;
        std::string source;
        int line;
        const char* messagePart;
    };
    auto replaceFirstRow = [&](const std::string& replacement) {
        std::string source = good;
        source.replace(firstCharsRow, 83, replacement);
        return source;
    };
    const Case cases[] = {
        {"short row", replaceFirstRow(row(repeat(" ", 79))), firstCharsLine, "80 cells"},
        {"missing closing bar", replaceFirstRow("|" + repeat(" ") + "\n"), firstCharsLine, "'|'"},
        {"not code page 437", replaceFirstRow(row("€" + repeat(" ", 79))), firstCharsLine,
         "code page 437"},
        {"bad UTF-8", replaceFirstRow(row("\xC3" + repeat(" ", 79))), firstCharsLine, "UTF-8"},
        {"unknown line", "pixels\n" + good, 1, "layer name"},
        {"row before a layer", row(repeat(" ")) + good, 1, "before any layer"},
        {"layer twice", good + "fore\n", 81, "twice"},
        {"26 rows", good + row(repeat("k")), 81, "one more"},
        {"missing layer", layer("chars", repeat(" ")) + layer("fore", repeat("w")), 0,
         "back layer has 0 rows"},
        {"unknown colour",
         layer("chars", repeat(" ")) + layer("fore", repeat("x")) + layer("back", repeat("k")), 28,
         "colour letter"},
        {"bright background",
         layer("chars", repeat(" ")) + layer("fore", repeat("w")) + layer("back", repeat("B")), 54,
         "dark colour"},
    };
    for (const auto& c : cases) {
        SourceError error;
        EXPECT_FALSE(parsePictureSource(c.source, error).has_value()) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name << ": " << error.message;
        EXPECT_NE(error.message.find(c.messagePart), std::string::npos)
            << c.name << ": " << error.message;
    }
}

TEST(Utf8, DecodesWellFormedTextAndRefusesTheRest) {
    // The well-formed string covers each sequence length from one to four bytes.
    EXPECT_EQ(picture_builder::decodeUtf8("a\xC2\xB7\xE2\x96\x88\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0xB7, 0x2588, 0x1F600}));
    const char* malformed[] = {
        "\x80",              // continuation byte first
        "\xC3",              // cut short
        "\xE2\x96",          // cut short
        "\xC0\xAF",          // overlong slash
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xFF",
    };
    for (const char* text : malformed)
        EXPECT_FALSE(picture_builder::decodeUtf8(text).has_value()) << text;
}

}  // namespace
