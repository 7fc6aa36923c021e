/*
 * Loads the terminfo entry named by $TERM for the given descriptor and copies out the flags, the
 * colour count and the strings the front-end uses into one Capabilities value. If the entry cannot
 * be loaded, a default Capabilities comes back with found false. After copying, the loaded entry
 * is freed and the terminal that was current before the call becomes current again.
 */
#include "term/terminfo_entry.h"

#include <curses.h>
#include <term.h>

namespace terminfo_entry {
namespace {

// tigetflag gives 0 when the flag is absent and -1 when the name is not a boolean capability, so
// only a positive result counts as set.
bool flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

std::string text(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    // tigetstr gives null for an absent string and (char*)-1 for a name that is not a string
    // capability; both become "", which callers treat as absent.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    return value;
}

}  // namespace

Capabilities read(int fd) {
    TERMINAL* const previous = cur_term;
    int status = 0;
    // A null terminal name makes setupterm use $TERM; a status other than 1 means no usable entry.
    if (setupterm(nullptr, fd, &status) != OK || status != 1) return {};
    // tigetnum reports an absent or non-numeric capability with a negative value, so every
    // negative result becomes -1.
    const int colours = tigetnum(const_cast<char*>("colors"));
    // Built by position: <term.h> makes the capability names macros.
    const Capabilities capabilities{true,
                                    flag("RGB") || flag("Tc"),
                                    colours >= 0 ? colours : -1,
                                    text("bel"),
                                    flag("bce"),
                                    !text("smcup").empty() && !text("rmcup").empty(),
                                    text("csr"),
                                    text("indn"),
                                    text("rin"),
                                    text("il"),
                                    text("dl"),
                                    text("ech"),
                                    text("rep"),
                                    text("cuf"),
                                    text("cub"),
                                    text("cuu"),
                                    text("cud"),
                                    text("hpa"),
                                    text("vpa"),
                                    text("cr"),
                                    text("cub1"),
                                    !text("cup").empty()};
    // Everything needed has been copied: the loaded entry can go.
    del_curterm(cur_term);
    // The previous terminal may be null, and restoring it leaves curses as this call found it.
    set_curterm(previous);
    return capabilities;
}

}  // namespace terminfo_entry
