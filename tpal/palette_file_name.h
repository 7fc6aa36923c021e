#pragma once
// Palette file names: a name given without an extension gets ".PAL".
#include <string>

namespace tpal {

// A name with no "." anywhere (a dot in a directory part counts too) is cut
// to its first 8 characters and ".PAL" is appended; any other is kept.
void completePaletteFileName(std::string& fileName);

}  // namespace tpal
