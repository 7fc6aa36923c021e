#include "term/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "platform/created_files.h"
#include "platform/ending_signals.h"
#include "platform/private_folder.h"
#include "term/output_queue.h"

namespace term::session {
namespace {

// The alternate screen, cursor hidden, autowrap off, cleared.
constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b(B\x1b[0m\x1b[H\x1b[2J";
// CAN first: it cancels an escape sequence that a signal cut in two.
constexpr std::string_view kLeaveScreen =
    "\x18\x1b[?2026l\x1b[0m\x1b(B\x1b[?7h\x1b[?25h\x1b[?1049l";
// The same on the normal screen, which is left cleared.
constexpr std::string_view kEnterNormalScreen = "\x1b[?25l\x1b[?7l\x1b(B\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view kLeaveNormalScreen =
    "\x18\x1b[?2026l\x1b[0m\x1b(B\x1b[?7h\x1b[?25h\x1b[H\x1b[2J";

// Signals that end the program: it gives the terminal back, removes its
// screen save files, then dies of the signal as it would have.
using pc::kEndingSignals;
constexpr std::array<int, 3> kAttentionSignals = {SIGTSTP, SIGCONT, SIGWINCH};

// Everything the handlers touch: plain data set up before they are installed.
struct State {
    volatile sig_atomic_t open = 0;
    volatile sig_atomic_t takenOver = 0;   // the terminal is in our modes now
    volatile sig_atomic_t handedBack = 0;  // another program has the terminal
    // Counted by the handlers, only read elsewhere, so no event is lost.
    volatile sig_atomic_t resizes = 0;
    volatile sig_atomic_t resumes = 0;
    sig_atomic_t resizesSeen = 0;
    sig_atomic_t resumesSeen = 0;
    int inputFd = -1;
    int outputFd = -1;
    std::string_view enter = kEnterScreen;
    std::string_view leave = kLeaveScreen;
    int wakeRead = -1;
    int wakeWrite = -1;
    termios saved{};
    termios raw{};
    std::array<struct sigaction, kEndingSignals.size()> previousEnding{};
    std::array<struct sigaction, kAttentionSignals.size()> previousAttention{};
    stack_t previousStack{};
};
State state;
std::terminate_handler previousTerminate = nullptr;

// Crash handlers run here, so a stack overflow can still restore the terminal.
alignas(16) std::array<char, 64 * 1024> alternateStack;

void giveBackNow(int when) {
    if (!state.takenOver) return;
    state.takenOver = 0;
    writeAllWaiting(state.outputFd, state.leave);
    tcsetattr(state.inputFd, when, &state.saved);
}

void takeOverNow() {
    if (state.takenOver) return;
    tcsetattr(state.inputFd, TCSANOW, &state.raw);
    writeAllWaiting(state.outputFd, state.enter);
    state.takenOver = 1;
}

// A stop that no handler saw (SIGSTOP from another process) leaves us
// believing we still hold the terminal, while the shell has meanwhile put
// back its own modes and written over our screen: on every continue the
// modes and the alternate screen are applied again, whoever stopped us.
void takeOverAgain() {
    state.takenOver = 0;
    takeOverNow();
}

void wake() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(state.wakeWrite, &byte, 1);
}

void onEndingSignal(int signal) {
    giveBackNow(TCSANOW);
    pc::removeCreatedFiles();
    pc::removePrivateFolder();
    pc::dieOf(signal);
}

void installAttentionHandler(int signal);

void onAttentionSignal(int signal) {
    const int savedErrno = errno;
    switch (signal) {
        case SIGTSTP:  // Ctrl-Z: stop with the terminal in its own modes
            giveBackNow(TCSANOW);
            pc::dieOf(SIGTSTP);  // stops here until continued
            installAttentionHandler(SIGTSTP);
            break;
        case SIGCONT:
            if (!state.handedBack) {
                takeOverAgain();
                state.resumes = state.resumes + 1;
            }
            wake();
            break;
        case SIGWINCH:
            state.resizes = state.resizes + 1;
            wake();
            break;
        default: break;
    }
    errno = savedErrno;
}

struct sigaction actionFor(void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    return action;
}

void installAttentionHandler(int signal) {
    const struct sigaction action = actionFor(onAttentionSignal, SA_RESTART);
    sigaction(signal, &action, nullptr);
}

void installHandlers() {
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, &state.previousStack);
    const struct sigaction ending = actionFor(onEndingSignal, SA_ONSTACK | SA_RESETHAND);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &ending, &state.previousEnding[i]);
    }
    const struct sigaction attention = actionFor(onAttentionSignal, SA_RESTART);
    for (std::size_t i = 0; i < kAttentionSignals.size(); ++i) {
        sigaction(kAttentionSignals[i], &attention, &state.previousAttention[i]);
    }
}

void restoreHandlers() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &state.previousEnding[i], nullptr);
    }
    for (std::size_t i = 0; i < kAttentionSignals.size(); ++i) {
        sigaction(kAttentionSignals[i], &state.previousAttention[i], nullptr);
    }
    sigaltstack(&state.previousStack, nullptr);
}

termios rawModes(const termios& saved) {
    termios raw = saved;
    raw.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~tcflag_t(OPOST);
    // ISIG stays: Ctrl-C, Ctrl-\ and Ctrl-Z keep their meaning through signals.
    raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_cflag |= CS8;
    // A read returns at once with what has arrived; waiting is done by poll.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    return raw;
}

void giveBackAtExit() { giveBackNow(TCSADRAIN); }

// An exception that nobody catches: the runtime's message must land on the
// normal screen, not on the alternate one that is about to vanish.
void giveBackThenTerminate() {
    giveBackNow(TCSANOW);
    if (previousTerminate != nullptr) previousTerminate();
    std::abort();
}

}  // namespace

void open(int inputFd, int outputFd, bool alternateScreen) {
    if (state.open) throw std::runtime_error("the terminal is already in use");
    if (!isatty(inputFd) || !isatty(outputFd)) {
        throw std::runtime_error(
            "Taravelle needs a terminal: standard input and output must not be redirected");
    }
    termios saved{};
    if (tcgetattr(inputFd, &saved) != 0)
        throw std::runtime_error("cannot read the terminal's modes");
    int wakePipe[2];
    if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("cannot create a pipe");
    state.inputFd = inputFd;
    state.outputFd = outputFd;
    state.enter = alternateScreen ? kEnterScreen : kEnterNormalScreen;
    state.leave = alternateScreen ? kLeaveScreen : kLeaveNormalScreen;
    state.wakeRead = wakePipe[0];
    state.wakeWrite = wakePipe[1];
    state.saved = saved;
    state.raw = rawModes(saved);
    state.resizesSeen = state.resizes;
    state.resumesSeen = state.resumes;
    state.handedBack = 0;
    static const bool atExitRegistered = std::atexit(giveBackAtExit) == 0;
    (void)atExitRegistered;
    installHandlers();
    previousTerminate = std::set_terminate(giveBackThenTerminate);
    state.open = 1;
    takeOverNow();
}

void close() {
    if (!state.open) return;
    giveBackNow(TCSADRAIN);
    restoreHandlers();
    if (previousTerminate != nullptr) std::set_terminate(previousTerminate);
    state.open = 0;
    ::close(state.wakeRead);
    ::close(state.wakeWrite);
    state.wakeRead = state.wakeWrite = -1;
}

bool isOpen() { return state.open != 0; }

void handBack() {
    state.handedBack = 1;
    giveBackNow(TCSADRAIN);
}

void takeOver() {
    state.handedBack = 0;
    takeOverNow();
}

void endAfterHangUp() {
    giveBackNow(TCSANOW);
    pc::removeCreatedFiles();
    pc::removePrivateFolder();
    _exit(128 + SIGHUP);
}

int wakeDescriptor() { return state.wakeRead; }

Events takeEvents() {
    std::array<char, 64> drain;
    while (::read(state.wakeRead, drain.data(), drain.size()) > 0) {
    }
    Events events;
    const sig_atomic_t resizes = state.resizes;
    const sig_atomic_t resumes = state.resumes;
    events.resized = resizes != state.resizesSeen;
    events.resumed = resumes != state.resumesSeen;
    state.resizesSeen = resizes;
    state.resumesSeen = resumes;
    return events;
}

}  // namespace term::session
