#pragma once
// Interrupt 10h services and mode setting. Rows and columns are 0-based here,
// as the BIOS counts them.
#include <cstdint>

namespace pc {

// Mode 3 (80 x 25 colour text) is what the reader runs in; 7 (monochrome
// text), 0/1 (40-column text) and 13h (graphics) exist for tests.
void setVideoMode(std::uint8_t mode);
// The same on a given machine (used while a machine is being built).
struct Machine;
void setVideoMode(Machine& machine, std::uint8_t mode);

// The standard VGA DAC contents and attribute palette that a mode set loads.
void loadDefaultPalette(Machine& machine);

struct VideoState {
    std::uint8_t mode = 0;     // AL
    std::uint8_t columns = 0;  // AH
    std::uint8_t page = 0;     // BH
};
VideoState biosGetVideoState();  // 0Fh

void biosSetCursor(std::uint8_t page, std::uint8_t row, std::uint8_t column);  // 02h

struct CursorPosition {
    std::uint8_t row = 0;     // DH
    std::uint8_t column = 0;  // DL
    std::uint16_t shape = 0;  // CX
    std::uint16_t dx() const { return std::uint16_t((row << 8) | column); }
};
CursorPosition biosGetCursor(std::uint8_t page);  // 03h

struct CellContents {
    std::uint8_t character = 0;  // AL
    std::uint8_t attribute = 0;  // AH
};
CellContents biosReadCell(std::uint8_t page);  // 08h: the cell under that page's cursor

// 06h / 07h on the active page: the rectangle moves `lines` lines; the opened
// lines are blanks in `fill`; 0 lines blanks the whole rectangle.
void biosScrollUp(std::uint8_t lines, std::uint8_t fill, std::uint8_t top, std::uint8_t left,
                  std::uint8_t bottom, std::uint8_t right);
void biosScrollDown(std::uint8_t lines, std::uint8_t fill, std::uint8_t top, std::uint8_t left,
                    std::uint8_t bottom, std::uint8_t right);

// Text video segment of the current mode (B000h in mode 7, else B800h).
std::uint16_t textSegment();

}  // namespace pc
