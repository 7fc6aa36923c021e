#pragma once
// A snapshot of what the display adapter shows: the visible page's cells and
// the colours that the attribute palette and the DAC give the sixteen text
// colours. Hosts present frames; they never read emulated memory themselves.
#include <array>
#include <cstdint>

namespace pc {

struct Machine;

struct Rgb {
    std::uint8_t r = 0;  // 0-255
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

struct ScreenFrame {
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    struct Cell {
        std::uint8_t character = ' ';   // code page 437
        std::uint8_t attribute = 0x07;  // fg bits 0-3, bg bits 4-6, blink bit 7
        bool operator==(const Cell&) const = default;
    };

    std::array<Cell, kColumns * kRows> cells{};  // row by row from the top
    std::array<Rgb, 16> colours{};               // text colour index -> RGB
    bool textMode = true;                        // false in a graphics mode: nothing to show
    bool monochrome = false;                     // mode 7: attributes mean intensity/underline
    bool blinkEnabled = true;  // attribute bit 7 blinks instead of bright background
    int cursorRow = 0;         // 0-based hardware cursor position on the screen
    int cursorColumn = 0;
    bool cursorVisible = true;  // cursor inside the visible page and not disabled

    const Cell& at(int row, int column) const { return cells[row * kColumns + column]; }
};

// Reads the visible page of the current video mode from the machine.
ScreenFrame captureScreen(const Machine& machine);

}  // namespace pc
