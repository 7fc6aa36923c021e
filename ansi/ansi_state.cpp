/*
 * Defines the global state record; reset zeroes it, then forgets cursor debt.
 */
#include "ansi/ansi_state.h"

#include "ansi/ansi_cursor_debt.h"

AnsiStateRecord AnsiState{};

void ResetAnsiState() {
    AnsiState = AnsiStateRecord{};
    AnsiForgetCursorDebt();
}
