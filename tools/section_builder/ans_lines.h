#pragma once
// The lines of a plain .ANS file, as an 80-column ANSI screen takes them.
#include <string>
#include <vector>

namespace section_builder {

// The file ends at its first Ctrl-Z (a SAUCE record may follow it). CR LF,
// a lone LF and a lone CR each end a line; a last line without an ending
// still counts. NUL becomes a blank: the reader drops NUL bytes from its
// data files, and both show as an empty cell.
std::vector<std::string> SplitAnsLines(const std::string& bytes);

}  // namespace section_builder
