/*
 * Ends the process through a signal's default action after a handler has cleaned up.
 */
#include "platform/ending_signals.h"

namespace pc {

void dieOf(int signal) {
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
}

}  // namespace pc
