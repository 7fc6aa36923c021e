#pragma once
// The shortest way to put the terminal's cursor on a cell: from where it is
// (when known) by relative moves, a carriage return, a column or row
// address or home, or else by the absolute position that every terminal
// takes.
#include <optional>
#include <string>

#include "term/terminal_abilities.h"

namespace term {

struct CursorPosition {
    int row = 0;  // 0-based terminal cell
    int column = 0;
    bool operator==(const CursorPosition&) const = default;
};

void appendCursorMove(std::string& out, const std::optional<CursorPosition>& from,
                      CursorPosition to, const TerminalAbilities& abilities);

// CSI n <final>, with n left out when it is 1 (the default of the moves).
void appendCsiCount(std::string& out, int count, char final);

}  // namespace term
