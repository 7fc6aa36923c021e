#pragma once
// The terminfo entry of the terminal, read through ncurses' terminfo library.
// Kept behind this header because <term.h> defines a struct named `term` and
// many macros that would clash with the rest of the front-end.
#include <string>

namespace terminfo_entry {

// Loads the entry for $TERM; false when there is none.
bool load(int fd);

bool flag(const char* name);
// -1 when the entry lacks the number.
int number(const char* name);
// "" when the entry lacks the string.
std::string text(const char* name);

}  // namespace terminfo_entry
