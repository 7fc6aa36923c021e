#pragma once
// Drawings through the reader's own ANSI engine on a virtual PC, to check a
// section body against the picture it came from.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/section_builder/item_rewriter.h"

namespace section_builder {

// Rows of the screen that a comparison covers: row 25 carries the viewer's
// prompt afterwards.
inline constexpr int kComparedRows = 24;

// The .ANS lines drawn on an 80 x 25 ANSI screen the way the viewer places
// them: the first line on row 2, a line end after every line, and one more
// scroll at the end. The 4000 bytes of text video memory.
std::vector<std::uint8_t> DrawAnsScreen(const std::vector<std::string>& lines);

// The section body read and drawn by the reader's ANSI art viewer from an
// issue data file, as the screen stands while the viewer waits for Enter.
std::vector<std::uint8_t> DrawSectionScreen(const std::vector<std::string>& fileLines);

// Where the viewer's cursor stands after it has drawn these item texts.
CursorPlace CursorAfterItems(const std::vector<std::string>& itemTexts);

// The 1-based rows (up to kComparedRows) where two screens differ.
std::vector<int> DifferingRows(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b);

}  // namespace section_builder
