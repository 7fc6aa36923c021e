#pragma once
// Everything a caller of the ANSI display engine needs: the state record,
// the window and cursor operations and the interpreter.
#include "ansi/ansi_interpreter.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"
