/*
 * Treats NUL, space and code 255 as drawing no glyph.
 */
#include "term/cell_look.h"

namespace term {

bool isBlankGlyph(std::uint8_t character) {
    return character == 0 || character == ' ' || character == 0xFF;
}

}  // namespace term
