// What the frame writer may use, read from real terminfo entries: each
// ability only where the entry declares it in the form the writer sends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "term/terminal_abilities.h"
#include "term/terminfo_entry.h"

namespace {

// TERM is set for the whole process before reading, so each call picks up the entry for the name
// given.
term::TerminalAbilities abilitiesFor(const char* name) {
    setenv("TERM", name, 1);
    return term::abilitiesOf(terminfo_entry::read(STDERR_FILENO));
}

TEST(TerminalAbilities, ReadFromTheTerminfoEntries) {
    const term::TerminalAbilities xterm = abilitiesFor("xterm-256color");
    EXPECT_TRUE(xterm.scrollRegion && xterm.scrollLines && xterm.insertDeleteLines);
    EXPECT_TRUE(xterm.repeatCharacter && xterm.eraseCharacters) << "rep, and ech with bce";
    EXPECT_TRUE(xterm.relativeMoves && xterm.columnRowMoves && xterm.carriageReturn);
    EXPECT_FALSE(xterm.leftRightMargins) << "only the terminal's own answer enables them";

    const term::TerminalAbilities tmux = abilitiesFor("tmux-256color");
    EXPECT_TRUE(tmux.scrollRegion && tmux.scrollLines);
    EXPECT_FALSE(tmux.repeatCharacter) << "no rep in the entry";
    EXPECT_FALSE(tmux.eraseCharacters) << "no ech, and no bce";

    const term::TerminalAbilities linux = abilitiesFor("linux");
    EXPECT_TRUE(linux.scrollRegion && linux.insertDeleteLines);
    EXPECT_FALSE(linux.scrollLines) << "no indn or rin";

    // A name with no terminfo entry gives every ability off rather than an exception.
    const term::TerminalAbilities unknown = abilitiesFor("no-such-terminal-at-all");
    EXPECT_FALSE(unknown.scrollRegion || unknown.relativeMoves || unknown.repeatCharacter);
}

}  // namespace
