#pragma once
// The stored form of a picture: width, height and byte length of the cells as
// little-endian 16-bit words, then the cells, character before attribute.
#include <cstdint>
#include <vector>

#include "tools/picture_builder/picture.h"

namespace picture_builder {

std::vector<std::uint8_t> pictureBytes(const Picture& picture);

}  // namespace picture_builder
