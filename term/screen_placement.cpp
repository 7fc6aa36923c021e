/*
 * Decides where the fixed-size emulated screen sits in the terminal and, when it does not fit,
 * builds a centred notice instead. placeScreen centres by integer halving; sizeNotice wraps its
 * message with wrap and places each line with an absolute cursor move.
 */
#include "term/screen_placement.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/screen_frame.h"

namespace term {
namespace {

// Words wrapped into lines of at most `width` characters (a longer word is cut).
std::vector<std::string> wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > limit) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // Reached only by a word longer than the limit on its own; width 5 cuts "abcdefgh" into
        // "abcde" and keeps "fgh" open for later words.
        while (line.size() > limit) {
            lines.push_back(line.substr(0, limit));
            line.erase(0, limit);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Stands for the dash while lines are measured: one byte, one column.
constexpr char kDashPlaceholder = '\x01';

}  // namespace

Placement placeScreen(int rows, int columns) {
    Placement placement;
    placement.fits = rows >= pc::ScreenFrame::kRows && columns >= pc::ScreenFrame::kColumns;
    if (placement.fits) {
        // Odd leftovers round down: 30 rows by 100 columns give top 2 and left 10.
        placement.top = (rows - pc::ScreenFrame::kRows) / 2;
        placement.left = (columns - pc::ScreenFrame::kColumns) / 2;
    }
    return placement;
}

std::string sizeNotice(int rows, int columns, bool utf8) {
    const std::string text = "Taravelle needs a terminal of at least 80 x 25 " +
                             std::string(1, kDashPlaceholder) + " this one is " +
                             std::to_string(columns) + " x " + std::to_string(rows);
    const std::string dash = utf8 ? "\u2014" : "-";
    // Wrapped while the dash is still one placeholder byte, so byte counts here and in the
    // centring below equal columns even when the dash becomes several UTF-8 bytes.
    const std::vector<std::string> lines = wrap(text, columns);
    std::string out = "\x1b[0m\x1b[H\x1b[2J";
    const int top = std::max(0, (rows - int(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size() && top + int(i) < rows; ++i) {
        const int left = std::max(0, (columns - int(lines[i].size())) / 2);
        // Cursor positions in the sequence are 1-based, hence the added ones.
        out += "\x1b[" + std::to_string(top + int(i) + 1) + ";" + std::to_string(left + 1) + "H";
        for (char c : lines[i]) {
            if (c == kDashPlaceholder) {
                out += dash;
            } else {
                out += c;
            }
        }
    }
    return out;
}

}  // namespace term
