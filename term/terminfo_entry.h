#pragma once
// What the front-end needs from the terminal's terminfo entry, read once
// through ncurses' terminfo library. Kept behind this header because
// <term.h> defines a struct named `term` and many macros that would clash
// with the rest of the front-end.
#include <string>

namespace terminfo_entry {

struct Capabilities {
    bool found = false;            // $TERM has an entry
    bool rgb = false;              // the RGB or Tc flag: 24-bit colour
    int colours = -1;              // "colors"; -1 when absent
    std::string bell;              // "bel"; "" when the terminal has no bell
    bool backColourErase = false;  // "bce": erased cells take the pen's background
    bool alternateScreen = false;  // "smcup" and "rmcup" are there
    // Strings by capability name ("csr", "indn", "ech", ...), exactly as the
    // entry spells them with their parameter codes; "" when absent.
    std::string scrollRegion;       // csr
    std::string scrollForward;      // indn
    std::string scrollReverse;      // rin
    std::string insertLines;        // il
    std::string deleteLines;        // dl
    std::string eraseCharacters;    // ech
    std::string repeatCharacter;    // rep
    std::string cursorRight;        // cuf
    std::string cursorLeft;         // cub
    std::string cursorUp;           // cuu
    std::string cursorDown;         // cud
    std::string cursorColumn;       // hpa
    std::string cursorRow;          // vpa
    std::string carriageReturn;     // cr
    std::string cursorLeftOne;      // cub1
    bool cursorAddressing = false;  // "cup": the cursor can be put on any cell
};

Capabilities read(int fd);

}  // namespace terminfo_entry
