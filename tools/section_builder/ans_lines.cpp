/*
 * Splits .ANS bytes into lines, stopping at Ctrl-Z and counting CR LF as one line end.
 */
#include "tools/section_builder/ans_lines.h"

namespace section_builder {

std::vector<std::string> SplitAnsLines(const std::string& bytes) {
    constexpr char kCtrlZ = 26;
    std::vector<std::string> lines;
    std::string line;
    // open records whether the current line holds any byte. So "ab\r\n" gives one line with no
    // empty line after it, while "\r\n\r\n" gives two empty lines.
    bool open = false;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != kCtrlZ; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
            open = false;
            continue;
        }
        line += c == '\0' ? ' ' : c;
        open = true;
    }
    if (open) lines.push_back(line);
    return lines;
}

}  // namespace section_builder
