#pragma once
// Rewrites the lines of an ANSI picture into section lines that the reader's
// item reading turns back into exactly the same drawing.
//
// The viewer reads an art section item by item and starts a new screen line
// before each one. An unquoted item ends at a comma, loses its leading
// blanks and tabs and its trailing blanks, and one that starts with a double
// quote is read as a quoted item, which runs to the next double quote. So a
// line that needs it is quoted; a line that holds both a comma and a double
// quote is cut into items, each later one climbing back to where the one
// before it stopped with cursor moves.
#include <functional>
#include <string>
#include <vector>

namespace section_builder {

struct CursorPlace {
    int row;
    int column;
};

// Where the viewer's cursor stands after it has drawn these item texts, one
// line start before each.
using CursorProbe = std::function<CursorPlace(const std::vector<std::string>& itemTexts)>;

struct SectionBody {
    std::vector<std::string> fileLines;  // as written into the data file
    std::vector<std::string> itemTexts;  // as the viewer reads them back
};

// A sequence the engine reads and does nothing with. It guards a text whose
// first or last byte the item reading would eat.
inline constexpr const char* kNoOpSequence = "\x1b[n";

SectionBody RewriteAsItems(const std::vector<std::string>& lines, const CursorProbe& probe);

}  // namespace section_builder
