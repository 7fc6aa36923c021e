#pragma once
// Direct video text primitives: attribute bytes, and writers that store
// straight into text video memory. Rows and columns are 1-based. A
// direct-write flag of 0 waits for a blanking interval before each store
// (snow-free); any other value writes at once.
#include <cstdint>
#include <string>

// Stores foreground (0-15, +16 to blink) on background (0-7; 8-15 also set
// bit 7) as an attribute byte 0-255 in `attribute`.
void MakeAttribute(std::int16_t foreground, std::int16_t background, std::int16_t& attribute);

// Sets the attribute byte of every cell of the rectangle (inclusive) and
// leaves the characters. Rows are always 80 cells and pages 4096 bytes; the
// rectangle is cut to rows 1-25, columns 1-80. A monochrome adapter uses
// page 0 and never waits.
void FillAttribute(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                   std::int16_t attribute, std::int16_t page, std::int16_t directWrite);

// Writes the text into consecutive cells from row, column, running on into
// the next row at the end of one, with the screen's column count and page
// size from the BIOS data area. Cells before the first or after the last cell
// of the 25-row page are not written. A monochrome adapter uses page 0.
void FastPrint(const std::string& text, std::int16_t row, std::int16_t column,
               std::int16_t attribute, std::int16_t page, std::int16_t directWrite);
