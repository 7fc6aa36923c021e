#pragma once
// The DAC as the library drives it: whole-table reads and subtractive passes,
// always from entry 0 on.
#include <string>

namespace tpal {

// The mark that opens a saved palette and a palette file: 04h "TPL".
inline const std::string kPaletteMark{"\x04TPL"};
constexpr std::size_t kMarkBytes = 4;
constexpr std::size_t kDacBytes = 768;  // 256 entries of red, green, blue

// Points both the read and the write index of the DAC at entry 0.
void selectFirstDacEntry();
// The mark followed by the 768 bytes read from the DAC now.
std::string readDacWithMark();
// Writes every colour byte of `palette` (the bytes after its mark) lowered
// by `level`, down to no less than 0.
void writePalettePass(const std::string& palette, int level);

}  // namespace tpal
