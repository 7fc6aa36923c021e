/*
 * Serialises a picture as three little-endian words, 80, 25 and 4000, then each cell in row order
 * with the character before the attribute, for 4006 bytes in all.
 */
#include "tools/picture_builder/picture_bytes.h"

namespace picture_builder {
namespace {

void appendWord(std::vector<std::uint8_t>& bytes, int word) {
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    // Low byte first: 4000 (0x0FA0) is stored as A0 then 0F.
    bytes.push_back(static_cast<std::uint8_t>(word >> 8 & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> pictureBytes(const Picture& picture) {
    constexpr int kCellBytes = 2 * kColumns * kRows;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(6 + kCellBytes);
    appendWord(bytes, kColumns);
    appendWord(bytes, kRows);
    appendWord(bytes, kCellBytes);
    for (const auto& cell : picture.cells) {
        bytes.push_back(cell.character);
        bytes.push_back(cell.attribute);
    }
    return bytes;
}

}  // namespace picture_builder
