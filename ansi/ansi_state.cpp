#include "ansi/ansi_state.h"

#include "ansi/ansi_engine_steps.h"

AnsiStateRecord AnsiState{};

void ResetAnsiState() {
    AnsiState = AnsiStateRecord{};
    AnsiForgetCursorDebt();
}
