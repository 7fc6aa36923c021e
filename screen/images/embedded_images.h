#pragma once
// The four stored pictures as compiled into the program: each is a 6-byte
// header (width, height, byte length as little-endian words) followed by the
// cells, character then attribute, row by row.
#include <cstddef>

namespace images {
extern const unsigned char title_bytes[];
extern const std::size_t title_size;
extern const unsigned char menu_background_bytes[];
extern const std::size_t menu_background_size;
extern const unsigned char interview_frame_bytes[];
extern const std::size_t interview_frame_size;
extern const unsigned char reader_frame_bytes[];
extern const std::size_t reader_frame_size;
}  // namespace images
