#pragma once
// The process's hold on its terminal: raw input, the alternate screen, a
// hidden cursor and no autowrap while it runs, and the saved modes given back
// on every way out. Signal handlers give the terminal back too (and remove
// the screen save files) when a signal ends or stops the program, using only
// async-signal-safe calls; after a stop they take it over again. There is one
// terminal per process, so the session is process-wide.
namespace term::session {

// Takes over the terminal. Throws std::runtime_error when input or output is
// not a terminal, or when a session is open already. Without the alternate
// screen, the program draws on the normal one and clears it when it gives
// the terminal back.
void open(int inputFd, int outputFd, bool alternateScreen = true);
// Gives the terminal back in the modes it had before open, leaves the
// alternate screen and restores the signal handlers. Does nothing when no
// session is open.
void close();
bool isOpen();

// While another program runs in the foreground: the terminal in its own
// modes, then taken over again.
void handBack();
void takeOver();

// The terminal has gone away without a hang-up signal reaching the program:
// ends it as that signal would have.
[[noreturn]] void endAfterHangUp();

// Becomes readable when a signal asks the session's owner for attention.
int wakeDescriptor();

struct Events {
    bool resized = false;  // the terminal changed size
    bool resumed = false;  // the program was stopped and continued: repaint everything
};
// The events since the last call.
Events takeEvents();

}  // namespace term::session
