#include "ansi/ansi_state.h"

AnsiStateRecord AnsiState{};

void ResetAnsiState() { AnsiState = AnsiStateRecord{}; }
