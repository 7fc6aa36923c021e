#pragma once
// The C++ source of the pixel renderer's font table: the rows of every glyph
// as bytes, one glyph a line, so that a change to the font shows in a diff.
#include <string>

#include "tools/vga_font_table/vga_font_rasteriser.h"

namespace vga_font_table {

std::string fontTableSource(const FontRows& rows);

}  // namespace vga_font_table
