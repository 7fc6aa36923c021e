/*
 * Builds the set of terminal abilities, either every one at once or from a terminfo entry by exact
 * comparison of each capability string with the single form the writer emits.
 */
#include "term/terminal_abilities.h"

namespace term {

TerminalAbilities TerminalAbilities::all() {
    TerminalAbilities all;
    all.scrollRegion = all.scrollLines = all.insertDeleteLines = true;
    all.eraseCharacters = all.repeatCharacter = true;
    all.relativeMoves = all.columnRowMoves = true;
    all.carriageReturn = all.backspace = true;
    all.leftRightMargins = true;
    return all;
}

TerminalAbilities abilitiesOf(const terminfo_entry::Capabilities& t) {
    TerminalAbilities a;
    // Without an entry every ability stays off.
    if (!t.found) return a;
    a.scrollRegion = t.scrollRegion == "\x1b[%i%p1%d;%p2%dr";
    a.scrollLines = t.scrollForward == "\x1b[%p1%dS" && t.scrollReverse == "\x1b[%p1%dT";
    a.insertDeleteLines = t.insertLines == "\x1b[%p1%dL" && t.deleteLines == "\x1b[%p1%dM";
    a.eraseCharacters = t.backColourErase && t.eraseCharacters == "\x1b[%p1%dX";
    a.repeatCharacter = t.repeatCharacter == "%p1%c\x1b[%p2%{1}%-%db";
    a.relativeMoves = t.cursorRight == "\x1b[%p1%dC" && t.cursorLeft == "\x1b[%p1%dD" &&
                      t.cursorUp == "\x1b[%p1%dA" && t.cursorDown == "\x1b[%p1%dB";
    a.columnRowMoves = t.cursorColumn == "\x1b[%i%p1%dG" && t.cursorRow == "\x1b[%i%p1%dd";
    a.carriageReturn = t.carriageReturn == "\r";
    a.backspace = t.cursorLeftOne == "\b";
    // Left and right margins are never set from terminfo; only the terminal's answer to a mode
    // query turns them on.
    return a;
}

}  // namespace term
