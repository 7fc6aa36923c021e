#pragma once
// The runtime's console text output: clear, colours, locate, print. Writes go
// into text video memory of the active page and move the hardware cursor.
// Rows and columns are 1-based.
#include <string>

namespace pc {

void consoleClear();
// Foreground 0-15 (16-31 blinking), background 0-7.
void consoleColor(int foreground, int background);
void consoleLocate(int row, int column);
// A string that does not fit in the rest of the row moves to column 1 of the
// next row first (unless the cursor is in column 1); a string longer than a
// row continues on the next row; the screen scrolls below the last row.
void consolePrint(const std::string& text, bool lineBreak);

int consoleRow();
int consoleColumn();

}  // namespace pc

namespace pc {
// The BIOS teletype: characters at the cursor keeping the cells' attributes,
// CR and LF acting, wrapping and scrolling at the screen's edge. DOS writes
// standard output this way.
void consoleTeletype(const std::string& text);
}  // namespace pc
