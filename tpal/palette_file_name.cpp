#include "tpal/palette_file_name.h"

namespace tpal {

namespace {

// A DOS file name's base part is at most 8 characters.
constexpr std::size_t kBaseNameLength = 8;

}  // namespace

void completePaletteFileName(std::string& fileName) {
    if (fileName.find('.') != std::string::npos) return;
    fileName = fileName.substr(0, kBaseNameLength) + ".PAL";
}

}  // namespace tpal
