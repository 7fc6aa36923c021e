#pragma once
// What the terminal can do beyond placing a cell at an absolute position,
// each ability taken only where its terminfo entry declares it in the
// ECMA-48 form that the frame writer sends (a terminal that spells one
// differently goes without it).
#include "term/terminfo_entry.h"

namespace term {

struct TerminalAbilities {
    bool scrollRegion = false;       // csr: DECSTBM
    bool scrollLines = false;        // indn and rin: SU and SD
    bool insertDeleteLines = false;  // il and dl
    // ech, only with bce: an erase that leaves the pen's background.
    bool eraseCharacters = false;
    bool repeatCharacter = false;  // rep: REP after the character
    bool relativeMoves = false;    // cuf, cub, cuu and cud
    bool columnRowMoves = false;   // hpa and vpa
    bool carriageReturn = false;   // cr: CR
    bool backspace = false;        // cub1: BS
    // DECLRMM and DECSLRM: the terminal answered that it knows mode 69.
    bool leftRightMargins = false;

    // Every ability a VT420-class terminal has, for tests and benchmarks.
    static TerminalAbilities all();
};

TerminalAbilities abilitiesOf(const terminfo_entry::Capabilities& terminfo);

}  // namespace term
