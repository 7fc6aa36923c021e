#include "window/ending_signals.h"

#include <signal.h>
#include <unistd.h>

#include <array>

#include "platform/created_files.h"
#include "platform/private_folder.h"

namespace window {
namespace {

constexpr std::array<int, 10> kEndingSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGPIPE,
                                                SIGSEGV, SIGBUS,  SIGFPE, SIGILL,  SIGABRT};

void onEndingSignal(int signal) {
    pc::removeCreatedFiles();
    pc::removePrivateFolder();
    // Dies of the signal as it would have without the handler.
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
}

}  // namespace

void installEndingSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
}

void endAsInterrupted() {
    pc::removeCreatedFiles();
    pc::removePrivateFolder();
    _exit(128 + SIGINT);
}

}  // namespace window
