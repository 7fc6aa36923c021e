#pragma once
// Picture sources: an 80 x 25 picture written as three text layers, so that
// it can be read and edited as it looks.
//
//   # a comment; blank lines are ignored too
//   chars
//   |...80 characters, in UTF-8, as code page 437 draws them...|   (25 rows)
//   fore
//   |...80 colour letters: the foreground of each cell...|         (25 rows)
//   back
//   |...80 colour letters, dark colours only: the background...|   (25 rows)
//
// The bars keep the blanks at the ends of a row from being trimmed away. The
// colour letters are those of colour_letters.h. Backgrounds are limited to the
// eight dark colours because attribute bit 7 makes a cell blink.
#include <optional>
#include <string>
#include <string_view>

#include "tools/picture_builder/picture.h"

namespace picture_builder {

struct SourceError {
    int line = 0;  // 1-based line of the source; 0 when the fault is a missing part
    std::string message;
};

std::optional<Picture> parsePictureSource(std::string_view source, SourceError& error);

}  // namespace picture_builder
