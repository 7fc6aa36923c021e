/*
 * Tests that screenFromFileBytes reads 2000 cells of character and attribute pairs after a header
 * of none, six or seven bytes, and refuses any other size or a header whose fields disagree. A
 * successful read also carries a palette, checked here through entry 14. A failed one returns
 * nothing and must set an error message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/screen_png/screen_file.h"

namespace {

std::vector<std::uint8_t> withHeader(std::vector<std::uint8_t> header) {
    // Cells whose character is their index's low byte and attribute 1Eh.
    for (int cell = 0; cell < 2000; ++cell) {
        header.push_back(static_cast<std::uint8_t>(cell & 0xFF));
        header.push_back(0x1E);
    }
    return header;
}

TEST(ScreenFile, ReadsPicturesSaveFilesAndBareDumps) {
    const std::vector<std::uint8_t> headers[] = {
        {},                                    // bare video memory
        {80, 0, 25, 0, 0xA0, 0x0F},            // stored picture
        {0xFD, 0x00, 0xB8, 0, 0, 0xA0, 0x0F},  // screen save file
    };
    for (const auto& header : headers) {
        std::string error;
        const auto frame = screen_png::screenFromFileBytes(withHeader(header), error);
        ASSERT_TRUE(frame.has_value()) << "header of " << header.size() << " bytes: " << error;
        EXPECT_EQ(frame->at(0, 0), (pc::ScreenFrame::Cell{0, 0x1E}));
        // Cell (3, 17) is cell 257, whose low byte is 1.
        EXPECT_EQ(frame->at(3, 17), (pc::ScreenFrame::Cell{(3 * 80 + 17) & 0xFF, 0x1E}));
        EXPECT_EQ(frame->at(24, 79), (pc::ScreenFrame::Cell{1999 & 0xFF, 0x1E}));
        EXPECT_EQ(frame->colours[14], (pc::Rgb{0xFF, 0xFF, 0x55}));
    }
}

TEST(ScreenFile, RejectsOtherSizesAndHeadersOfAnotherShape) {
    // 3999 and 4008 bytes match none of the accepted sizes 4000, 4006 and 4007. Each headed case
    // has a valid size but a wrong field.
    const std::vector<std::uint8_t> cases[] = {
        std::vector<std::uint8_t>(3999, 0),
        std::vector<std::uint8_t>(4008, 0),
        {},
        withHeader({40, 0, 25, 0, 0xA0, 0x0F}),            // a 40-column picture
        withHeader({80, 0, 25, 0, 0xD0, 0x07}),            // wrong byte length
        withHeader({0xFD, 0x00, 0xB8, 0, 0, 0x00, 0x10}),  // save file of another length
    };
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(screen_png::screenFromFileBytes(bytes, error).has_value())
            << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
