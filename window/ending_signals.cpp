/*
 * Cleans up and ends the process on an ending signal or when the window closes. Both paths remove
 * the created files and the private folder first.
 */
#include "window/ending_signals.h"

#include <signal.h>
#include <unistd.h>

#include "platform/created_files.h"
#include "platform/ending_signals.h"
#include "platform/private_folder.h"

namespace window {
namespace {

void onEndingSignal(int signal) {
    pc::removeCreatedFiles();
    pc::removePrivateFolder();
    pc::dieOf(signal);
}

}  // namespace

void installEndingSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    // SA_RESETHAND restores each signal's default action once the handler starts.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : pc::kEndingSignals) sigaction(signal, &action, nullptr);
}

void endAsInterrupted() {
    pc::removeCreatedFiles();
    pc::removePrivateFolder();
    // _exit skips atexit handlers and destructors.
    _exit(128 + SIGINT);
}

}  // namespace window
