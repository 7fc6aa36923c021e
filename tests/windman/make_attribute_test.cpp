#include <gtest/gtest.h>

#include "windman/video_text.h"

namespace {

struct AttributeCase {
    std::int16_t foreground;
    std::int16_t background;
    std::int16_t attribute;
};

class MakeAttributeTable : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(MakeAttributeTable, CombinesColoursIntoOneByte) {
    const AttributeCase c = GetParam();
    std::int16_t attribute = -1;
    MakeAttribute(c.foreground, c.background, attribute);
    EXPECT_EQ(attribute, c.attribute)
        << "foreground " << c.foreground << ", background " << c.background;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, MakeAttributeTable,
    ::testing::Values(AttributeCase{7, 0, 0x07},    // light grey on black
                      AttributeCase{15, 1, 0x1F},   // white on blue
                      AttributeCase{0, 7, 0x70},    // black on light grey
                      AttributeCase{23, 0, 0x87},   // blinking light grey
                      AttributeCase{16, 0, 0x80},   // blinking black
                      AttributeCase{31, 7, 0xFF},   // blinking white on light grey
                      AttributeCase{7, 12, 0xC7},   // background 12: bit 7 and red
                      AttributeCase{0, 9, 0x90},    // background 9: bit 7 and blue
                      AttributeCase{15, 8, 0x8F},   // background 8: bit 7 alone
                      AttributeCase{31, 15, 0xFF},  // blink and bright background share bit 7
                      AttributeCase{-1, -1, 0xFF},  // only the low bits count; high byte stays 0
                      AttributeCase{32 + 4, 16 + 2, 0x24}));

// Every foreground 0-31 on every background 0-15 lands in the bits the
// adapter reads: colour low nibble, background bits 4-6, bit 7 for blinking
// foregrounds or bright backgrounds.
TEST(MakeAttribute, SweepPutsEachColourInItsBits) {
    for (std::int16_t foreground = 0; foreground < 32; ++foreground) {
        for (std::int16_t background = 0; background < 16; ++background) {
            std::int16_t attribute = -1;
            MakeAttribute(foreground, background, attribute);
            ASSERT_GE(attribute, 0);
            ASSERT_LE(attribute, 255);
            EXPECT_EQ(attribute & 0x0F, foreground % 16);
            EXPECT_EQ((attribute >> 4) & 0x07, background % 8);
            EXPECT_EQ((attribute & 0x80) != 0, foreground >= 16 || background >= 8);
        }
    }
}

}  // namespace
