#pragma once
// Drawing bytes into video memory at the cursor: single cells, runs of plain
// text and erase-line.
#include <array>
#include <cstddef>
#include <cstdint>

// The bytes plain text shows as characters: every byte but ESC and the
// controls the engine acts on (bell, backspace, tab, line feed, form feed,
// carriage return). A table, since drawing asks it of every byte.
inline constexpr std::array<bool, 256> kAnsiPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int ch = 0; ch < 256; ++ch)
        plain[std::size_t(ch)] = ch != 27 && (ch < 7 || ch > 13 || ch == 11);
    return plain;
}();

constexpr bool AnsiIsPlainByte(std::uint8_t ch) { return kAnsiPlainBytes[ch]; }

// Draws `ch` at the cursor in Attr and moves on, wrapping at once past the
// window's right edge.
void AnsiDrawByte(std::uint8_t ch);
// Draws bytes from `bytes` while they are plain; returns how many it drew.
std::size_t AnsiDrawPlainRun(const std::uint8_t* bytes, std::size_t count);

// Blanks from the cursor cell to the window's right edge in Attr.
void AnsiEraseToRightEdge();
