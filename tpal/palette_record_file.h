#pragma once
// A palette file as a random-access file of 771-byte records, of which only
// record 1 (the first 771 bytes) is used: 04h "TPL", then the DAC bytes of
// entries 0-254 and the red and green of entry 255.
#include <array>
#include <cstdint>
#include <string>

namespace tpal {

constexpr std::size_t kRecordBytes = 771;
using PaletteRecord = std::array<std::uint8_t, kRecordBytes>;

// Record 1 of the file; bytes past the end of the file read as 0. A file that
// does not exist is created (empty) by the opening and stays on disk.
PaletteRecord readPaletteRecord(const std::string& fileName);
// Writes record 1, creating the file if needed; a longer file keeps the rest
// of its bytes.
void writePaletteRecord(const std::string& fileName, const PaletteRecord& record);

}  // namespace tpal
