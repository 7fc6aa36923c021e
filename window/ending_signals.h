#pragma once
// The ways out of the window edition that the program does not plan: a
// signal that ends it (Ctrl-C in the terminal it was started from, kill, a
// crash) or the window being closed. Each removes the screen save files and
// the program's private folder, and ends the process with the status the
// signal gives: 128 + its number.
namespace window {

// Installs handlers for the ending signals; they use only async-signal-safe
// calls.
void installEndingSignalHandlers();

// The window was closed: ends the program as Ctrl-C would (the screen save
// files removed, exit status 128 + SIGINT).
[[noreturn]] void endAsInterrupted();

}  // namespace window
