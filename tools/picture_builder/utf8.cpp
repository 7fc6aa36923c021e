/*
 * Decodes UTF-8 one sequence at a time. The lead byte gives the number of continuation bytes and
 * the starting bits, and each continuation adds six more bits. The finished code point is refused
 * if it is overlong, above 0x10FFFF or a surrogate. Any fault fails the whole text.
 */
#include "tools/picture_builder/utf8.h"

#include <array>
#include <cstdint>

namespace picture_builder {
namespace {

struct LeadByte {
    int continuationBytes;
    char32_t bits;
};

std::optional<LeadByte> readLead(std::uint8_t byte) {
    if (byte < 0x80) return LeadByte{0, byte};
    if ((byte & 0xE0) == 0xC0) return LeadByte{1, byte & 0x1Fu};
    if ((byte & 0xF0) == 0xE0) return LeadByte{2, byte & 0x0Fu};
    if ((byte & 0xF8) == 0xF0) return LeadByte{3, byte & 0x07u};
    return std::nullopt;
}

// The smallest code point that needs each sequence length; anything below is
// an overlong form.
constexpr std::array<char32_t, 4> kSmallestForLength = {0x0, 0x80, 0x800, 0x10000};

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = readLead(static_cast<std::uint8_t>(text[i]));
        if (!lead) return std::nullopt;
        const auto continuation = static_cast<std::size_t>(lead->continuationBytes);
        // The last continuation byte must lie inside the text, so a two-byte lead as the final
        // byte fails.
        if (i + continuation >= text.size()) return std::nullopt;
        char32_t codePoint = lead->bits;
        for (std::size_t k = 1; k <= continuation; ++k) {
            const auto byte = static_cast<std::uint8_t>(text[i + k]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            codePoint = codePoint << 6 | (byte & 0x3Fu);
        }
        // For example, C0 80 decodes to 0. That is below 0x80 for a two-byte form, so it is
        // overlong and refused.
        if (codePoint < kSmallestForLength[continuation] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return std::nullopt;
        }
        codePoints.push_back(codePoint);
        i += 1 + continuation;
    }
    return codePoints;
}

}  // namespace picture_builder
