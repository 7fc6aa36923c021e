#include "term/terminfo_entry.h"

#include <curses.h>
#include <term.h>

namespace terminfo_entry {

bool load(int fd) {
    int status = 0;
    return setupterm(nullptr, fd, &status) == OK && status == 1;
}

bool flag(const char* name) {
    return tigetflag(const_cast<char*>(name)) > 0;
}

int number(const char* name) {
    const int value = tigetnum(const_cast<char*>(name));
    return value >= 0 ? value : -1;
}

std::string text(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    return value;
}

}  // namespace terminfo_entry
