#pragma once
// The signals that end the program (Ctrl-C, kill, a hang-up, a crash), and
// dying of one as the process would have without a handler. Shared by every
// edition's handlers, which clean up first; async-signal-safe.
#include <signal.h>

#include <array>

namespace pc {

inline constexpr std::array<int, 10> kEndingSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGPIPE,
                                                       SIGSEGV, SIGBUS,  SIGFPE, SIGILL,  SIGABRT};

// Puts back the default action of `signal`, unblocks it and raises it: the
// process ends (or, for a stop signal, stops) as if no handler had run.
void dieOf(int signal);

}  // namespace pc
