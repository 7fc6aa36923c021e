#pragma once
// The three kinds of file that hold an 80 x 25 text screen: a stored picture
// (6-byte header of width, height and byte length, then the cells), a screen
// save file (marker, segment, offset and length, then the cells) and a bare
// 4000-byte dump of video memory.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_frame.h"

namespace screen_png {

inline constexpr std::size_t kScreenBytes = 4000;
inline constexpr std::size_t kPictureHeaderBytes = 6;
inline constexpr std::size_t kSaveFileHeaderBytes = 7;

// The file's cells in a frame with the standard VGA text colours, or an
// explanation in `error` of why the bytes are none of the three kinds.
std::optional<pc::ScreenFrame> screenFromFileBytes(const std::vector<std::uint8_t>& bytes,
                                                   std::string& error);

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);

}  // namespace screen_png
