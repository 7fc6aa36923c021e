#pragma once
// What the front-end needs from the terminal's terminfo entry, read once
// through ncurses' terminfo library. Kept behind this header because
// <term.h> defines a struct named `term` and many macros that would clash
// with the rest of the front-end.
#include <string>

namespace terminfo_entry {

struct Capabilities {
    bool found = false;  // $TERM has an entry
    bool rgb = false;    // the RGB or Tc flag: 24-bit colour
    int colours = -1;    // "colors"; -1 when absent
    std::string bell;    // "bel"; "" when the terminal has no bell
};

Capabilities read(int fd);

}  // namespace terminfo_entry
