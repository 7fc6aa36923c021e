/*
 * Recognises a text screen file by its length alone: 4000, 4006 or 4007 bytes. It checks the
 * header that the length implies, then copies the character and attribute pairs after the header
 * into a frame. The frame uses the standard VGA text palette.
 */
#include "tools/screen_png/screen_file.h"

#include <fstream>
#include <iterator>

#include "tools/screen_png/vga_text_palette.h"

namespace screen_png {
namespace {

std::uint16_t wordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // Little-endian: the bytes A0 0F give 0x0FA0, which is 4000.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// A picture's header must describe the one size that everything here uses.
bool pictureHeaderFits(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (wordAt(bytes, 0) != pc::ScreenFrame::kColumns ||
        wordAt(bytes, 2) != pc::ScreenFrame::kRows || wordAt(bytes, 4) != kScreenBytes) {
        error = "the picture header does not describe 80 x 25 cells of 4000 bytes";
        return false;
    }
    return true;
}

bool saveFileHeaderFits(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // In a save file the length word sits at offsets 5 and 6, and bytes 0 to 4 are not checked.
    if (wordAt(bytes, 5) != kScreenBytes) {
        error = "the screen save file header does not give a length of 4000 bytes";
        return false;
    }
    return true;
}

}  // namespace

std::optional<pc::ScreenFrame> screenFromFileBytes(const std::vector<std::uint8_t>& bytes,
                                                   std::string& error) {
    std::size_t headerBytes = 0;
    // A 4006-byte file is taken as a picture and a 4007-byte one as a save file. A 4000-byte file
    // has no header, and headerBytes stays 0.
    if (bytes.size() == kScreenBytes + kPictureHeaderBytes) {
        if (!pictureHeaderFits(bytes, error)) return std::nullopt;
        headerBytes = kPictureHeaderBytes;
    } else if (bytes.size() == kScreenBytes + kSaveFileHeaderBytes) {
        if (!saveFileHeaderFits(bytes, error)) return std::nullopt;
        headerBytes = kSaveFileHeaderBytes;
    } else if (bytes.size() != kScreenBytes) {
        error = "a screen file has 4000, 4006 or 4007 bytes, not " + std::to_string(bytes.size());
        return std::nullopt;
    }
    pc::ScreenFrame frame;
    frame.colours = vgaTextPalette();
    // Cell n reads bytes headerBytes + 2n and headerBytes + 2n + 1, so cell 1 of a picture file
    // reads bytes 8 and 9.
    for (std::size_t cell = 0; cell < frame.cells.size(); ++cell) {
        frame.cells[cell].character = bytes[headerBytes + 2 * cell];
        frame.cells[cell].attribute = bytes[headerBytes + 2 * cell + 1];
    }
    return frame;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // Only a hard read error counts as failure; reaching the end of the file does not.
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace screen_png
