// The four pictures compiled into the program: each is rebuilt from its text
// source exactly, and leaves free the cells that the program writes into.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "screen/images/embedded_images.h"
#include "tools/picture_builder/picture_bytes.h"
#include "tools/picture_builder/picture_source.h"

namespace {

// name is both the source file's base name under screen/images/src and the key that picture()
// looks up.
struct StoredPicture {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

const StoredPicture kPictures[] = {
    {"title", images::title_bytes, images::title_size},
    {"menu_background", images::menu_background_bytes, images::menu_background_size},
    {"interview_frame", images::interview_frame_bytes, images::interview_frame_size},
    {"reader_frame", images::reader_frame_bytes, images::reader_frame_size},
};

// Binary mode keeps the line ends as they are. A file that cannot be opened yields an empty
// string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A stored picture seen through 1-based rows and columns.
class PictureView {
public:
    // Only a reference is kept, so the StoredPicture must outlive the view. The entries of
    // kPictures always do.
    explicit PictureView(const StoredPicture& picture) : picture_(picture) {}
    std::uint8_t character(int row, int column) const {
        return picture_.bytes[offset(row, column)];
    }
    std::uint8_t attribute(int row, int column) const {
        return picture_.bytes[offset(row, column) + 1];
    }
    // Both columns are inclusive, so text(2, 4, 22) gives 19 characters.
    std::string text(int row, int firstColumn, int lastColumn) const {
        std::string result;
        for (int column = firstColumn; column <= lastColumn; ++column)
            result += static_cast<char>(character(row, column));
        return result;
    }
    // Every cell of the block is a blank in the attribute.
    ::testing::AssertionResult blank(int top, int left, int bottom, int right,
                                     std::uint8_t attributeWanted) const {
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                if (character(row, column) != ' ' || attribute(row, column) != attributeWanted) {
                    return ::testing::AssertionFailure()
                           << picture_.name << " row " << row << " column " << column << " holds "
                           << int(character(row, column)) << " in " << std::hex
                           << int(attribute(row, column));
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

private:
    // A 6-byte header comes first, then two bytes per cell: the character, then the attribute. Row
    // 25, column 80 gives offset 6 + 2 * 1999 = 4004, and its attribute is the last byte, 4005.
    std::size_t offset(int row, int column) const {
        return 6 + 2 * static_cast<std::size_t>((row - 1) * 80 + (column - 1));
    }
    const StoredPicture& picture_;
};

// An unknown name throws, which ends the test with an error.
const StoredPicture& picture(const std::string& name) {
    for (const auto& p : kPictures) {
        if (name == p.name) return p;
    }
    throw std::invalid_argument(name);
}

// In an attribute byte the high nibble is the background and the low nibble the foreground: 0x0F
// is white on black and 0x70 black on grey.
constexpr std::uint8_t kWhiteOnBlack = 0x0F;
constexpr std::uint8_t kGreyOnBlack = 0x07;
constexpr std::uint8_t kBlackOnGrey = 0x70;
constexpr std::uint8_t kMiddleDot = 250;

// Parsing each text source and encoding it again must give exactly the compiled bytes. A parse
// error reports the source line.
TEST(StoredPictures, EachIsItsSourceRebuiltByteForByte) {
    for (const auto& stored : kPictures) {
        const std::string source =
            std::string(TARAVELLE_SOURCE_DIR) + "/screen/images/src/" + stored.name + ".txt";
        picture_builder::SourceError error;
        const auto built = picture_builder::parsePictureSource(readText(source), error);
        ASSERT_TRUE(built.has_value()) << source << ":" << error.line << ": " << error.message;
        const std::vector<std::uint8_t> compiled(stored.bytes, stored.bytes + stored.size);
        EXPECT_EQ(picture_builder::pictureBytes(*built), compiled)
            << stored.name << " differs from its source";
    }
}

TEST(StoredPictures, AreEightyByTwentyFiveWithArtOverMostOfTheFullScreenOnes) {
    for (const auto& stored : kPictures) {
        // 4006 bytes is the 6-byte header plus 80 * 25 cells of 2 bytes each.
        ASSERT_EQ(stored.size, 4006u) << stored.name;
        // The header starts with 80 and 25, each followed by a zero byte, and ends with two fixed
        // bytes that are the same in every picture.
        EXPECT_EQ(std::vector<unsigned char>(stored.bytes, stored.bytes + 6),
                  (std::vector<unsigned char>{80, 0, 25, 0, 0xA0, 0x0F}))
            << stored.name;
    }
    for (const char* name : {"title", "menu_background"}) {
        const PictureView view(picture(name));
        int drawn = 0;
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) {
                // A cell counts as drawn when it is not a blank or has background bits set. The
                // mask 0x70 leaves out bit 7.
                if (view.character(row, column) != ' ' || (view.attribute(row, column) & 0x70) != 0)
                    ++drawn;
            }
        }
        // 1000 of the 2000 cells means that more than half the screen is art.
        EXPECT_GT(drawn, 1000) << name << " is mostly empty";
    }
}

TEST(StoredPictures, MenuBackgroundLeavesThePanelForTheEntries) {
    const PictureView view(picture("menu_background"));
    // The entries go in rows 6 to 13, columns 64 to 78, so that block must be plain white-on-black
    // blanks.
    EXPECT_TRUE(view.blank(6, 64, 13, 78, kWhiteOnBlack));
}

TEST(StoredPictures, InterviewFrameHasTitleTextAreaAndPromptRow) {
    const PictureView view(picture("interview_frame"));
    const std::string title = "Taravelle Interview";
    // A 19-character title starting at column 4 ends at column 3 + 19 = 22.
    EXPECT_EQ(view.text(2, 4, 3 + static_cast<int>(title.size())), title);
    for (int column = 4; column < 4 + static_cast<int>(title.size()); ++column) {
        EXPECT_EQ(view.attribute(2, column), kBlackOnGrey) << "title column " << column;
    }
    EXPECT_TRUE(view.blank(4, 1, 22, 80, kGreyOnBlack));
    EXPECT_TRUE(view.blank(24, 3, 24, 54, kBlackOnGrey));  // prompts from column 3, blanks to 54
}

TEST(StoredPictures, ReaderFrameHasLabelsFreeValueFieldsTextWindowAndKeyHelp) {
    const PictureView view(picture("reader_frame"));
    // The whole of row 2 is searched, so the words may sit in any column.
    const std::string name = view.text(2, 1, 80);
    for (const char* word : {"T A R A V E L L E", "E-MAG", "ISSUE 2"}) {
        EXPECT_NE(name.find(word), std::string::npos) << word;
    }

    struct Field {
        int row;
        std::string label;
        int valueColumn;
    };
    // Each label plus " \xFA" starts at column 35, and its value starts two columns after the
    // label's last column. "Title \xFA" has 7 characters, so it ends at 41 and the value goes at
    // 43. Author gives 42 and 44, and Date Submitted gives 50 and 52.
    const Field fields[] = {{4, "Title", 43}, {5, "Author", 44}, {6, "Date Submitted", 52}};
    for (const auto& field : fields) {
        const std::string label = field.label + " \xFA";
        const int lastLabelColumn = 34 + static_cast<int>(label.size());
        EXPECT_EQ(view.text(field.row, 35, lastLabelColumn), label);
        for (int column = 35; column <= lastLabelColumn; ++column) {
            EXPECT_EQ(view.attribute(field.row, column), kWhiteOnBlack)
                << field.label << " column " << column;
        }
        EXPECT_EQ(field.valueColumn, lastLabelColumn + 2) << field.label;
        // Columns up to 79 must be free for the value. Column 80 holds the frame's border.
        for (int column = lastLabelColumn + 1; column <= 79; ++column) {
            EXPECT_EQ(view.character(field.row, column), ' ')
                << field.label << " column " << column;
            const auto attribute = view.attribute(field.row, column);
            EXPECT_TRUE(attribute == kGreyOnBlack || attribute == kWhiteOnBlack)
                << field.label << " column " << column;
        }
        EXPECT_NE(view.character(field.row, 80), ' ') << "right border on row " << field.row;
    }

    for (int column = 1; column <= 80; ++column) {
        const auto character = view.character(10, column);
        EXPECT_TRUE(character == 220 || character == 223) << "rule column " << column;
    }
    // Rows 11 to 22 are the text window, which must be empty white on black.
    EXPECT_TRUE(view.blank(11, 1, 22, 80, kWhiteOnBlack));

    const std::string help = view.text(24, 4, 50);
    EXPECT_EQ(help.substr(0, 3), "ESC");
    const auto dot = help.find(static_cast<char>(kMiddleDot));
    ASSERT_NE(dot, std::string::npos);
    EXPECT_LT(dot, help.find("Main Menu/Previous"));
    // Offset 0 in help is column 4. "Main Menu/Previous" has 18 characters, so an end offset of at
    // most 28 puts its last character at column 31 at the latest.
    EXPECT_LE(help.find("Main Menu/Previous") + 18, 28u);  // ends before the arrows in column 32
    // Codes 24 and 25 are the CP437 up and down arrows.
    EXPECT_EQ(view.character(24, 32), 24);
    EXPECT_EQ(view.character(24, 33), 25);
    const std::string scrolling = view.text(24, 34, 80);
    const auto scrollDot = scrolling.find(static_cast<char>(kMiddleDot));
    ASSERT_NE(scrollDot, std::string::npos);
    EXPECT_LT(scrollDot, scrolling.find("Scroll Up/Down"));
    // Offset 0 in scrolling is column 34, and "Scroll Up/Down" has 14 characters. The bar must
    // stay black on grey from column 4 through the last of those characters.
    for (int column = 4; column <= 34 + static_cast<int>(scrolling.find("Scroll Up/Down")) + 13;
         ++column) {
        EXPECT_EQ(view.attribute(24, column), kBlackOnGrey) << "key help column " << column;
    }
}

}  // namespace
