/*
 * Derives the BIOS keyboard word for a character. Enter, Esc, Backspace, Tab and Space return
 * fixed words. Ctrl codes 1-26 take their letter's scan code, and other ASCII characters are
 * looked up in rows of consecutive scan codes.
 */
#include "platform/key_codes.h"

#include <array>
#include <string_view>

namespace pc::keys {

namespace {

// Characters of the US layout in scan-code order, unshifted and shifted.
struct ScanRow {
    std::uint8_t firstScan;
    std::string_view plain;
    std::string_view shifted;
};

constexpr std::array<ScanRow, 4> kRows{{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
}};

std::uint8_t scanFor(char c) {
    for (const ScanRow& row : kRows) {
        for (std::size_t i = 0; i < row.plain.size(); ++i) {
            if (row.plain[i] == c || row.shifted[i] == c) {
                // 'W' is at index 1 of the row starting at 0x10, giving scan code 0x11. Ctrl-C (3)
                // looks up 'c' at index 3 of row 0x2B and gives 0x2E03.
                return std::uint8_t(row.firstScan + i);
            }
        }
    }
    return 0;
}

}  // namespace

std::uint16_t forCharacter(std::uint8_t character) {
    switch (character) {
        case 13: return kEnter;
        case 27: return kEsc;
        case 8: return kBackspace;
        case 9: return kTab;
        case ' ': return kSpace;
        default: break;
    }
    std::uint8_t scan = 0;
    if (character >= 1 && character <= 26) {
        scan = scanFor(char('a' + character - 1));  // Ctrl + letter
    } else if (character < 128) {
        scan = scanFor(char(character));
    }
    // A character on no row gets scan code 0, so 200 gives 0x00C8.
    return std::uint16_t((scan << 8) | character);
}

}  // namespace pc::keys
