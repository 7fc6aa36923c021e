#pragma once
// What the direct video writers need to know about the display adapter, read
// from the BIOS data area at the moment of each call.
#include <cstdint>

namespace windman {

// Each adapter's text memory is a 32 KiB window (B800:0000-7FFF colour,
// B000:0000-7FFF monochrome); the writers never store outside it.
constexpr long kTextMemoryBytes = 0x8000;

struct TextAdapter {
    bool monochrome = false;       // CRT port's low byte is B4h (port 3B4h)
    std::uint16_t segment = 0;     // B000h monochrome, B800h colour
    std::uint16_t statusPort = 0;  // CRT controller port + 6
};

TextAdapter currentTextAdapter();

// True when a cell's two bytes starting at `offset` lie inside text memory.
constexpr bool cellInTextMemory(long offset) {
    return offset >= 0 && offset + 1 < kTextMemoryBytes;
}

}  // namespace windman
