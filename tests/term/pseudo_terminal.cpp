/*
 * Opens a pseudo-terminal pair of the given size and runs a background thread that keeps reading
 * the master side into a buffer guarded by a mutex, so the program writing to the slave side is
 * not blocked by a full buffer unless reading is paused. The thread is steered through a pipe of
 * one-byte commands that stop it, pause its reading or resume it. The destructor sends the stop
 * and joins the thread before closing any descriptor. Tests type into the master, and they read or
 * wait for text in the collected output, which only grows.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace term_testing {

PseudoTerminal::PseudoTerminal(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        throw std::runtime_error("openpty failed");
    int commands[2];
    if (pipe(commands) != 0) throw std::runtime_error("pipe failed");
    controlRead_ = commands[0];
    controlWrite_ = commands[1];
    // Started last, once all four descriptors it polls are open.
    reader_ = std::thread([this] { drain(); });
}

namespace {
constexpr char kStop = 's';
constexpr char kPause = 'p';
constexpr char kResume = 'r';
}  // namespace

PseudoTerminal::~PseudoTerminal() {
    // The thread must be stopped and joined before the descriptors it polls are closed under it.
    control(kStop);
    reader_.join();
    close(controlRead_);
    close(controlWrite_);
    close(slave_);
    close(master_);
}

void PseudoTerminal::control(char command) {
    [[maybe_unused]] const ssize_t ignored = write(controlWrite_, &command, 1);
}

void PseudoTerminal::pauseReading() { control(kPause); }
void PseudoTerminal::resumeReading() { control(kResume); }

void PseudoTerminal::drain() {
    std::array<char, 4096> bytes;
    bool paused = false;
    for (;;) {
        std::array<pollfd, 2> watched = {
            {{controlRead_, POLLIN, 0}, {master_, short(paused ? 0 : POLLIN), 0}}};
        // A failed poll, such as one interrupted by the SIGWINCH the host tests raise, is simply
        // retried.
        if (poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents & POLLIN) {
            char command = 0;
            if (read(controlRead_, &command, 1) == 1) {
                if (command == kStop) return;
                // Any command other than pause, including an unknown byte, clears the pause.
                paused = command == kPause;
            }
            // Looping back after a command means a pending pause takes effect before more output
            // is read.
            continue;
        }
        if (watched[1].revents & POLLIN) {
            const ssize_t count = read(master_, bytes.data(), bytes.size());
            if (count > 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                output_.append(bytes.data(), std::size_t(count));
            }
        }
    }
}

termios PseudoTerminal::modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
}

void PseudoTerminal::type(std::string_view bytes) {
    [[maybe_unused]] const ssize_t ignored = write(master_, bytes.data(), bytes.size());
}

void PseudoTerminal::resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
}

std::string PseudoTerminal::output() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return output_;
}

bool PseudoTerminal::waitForOutput(std::string_view text, std::size_t from) const {
    for (int attempt = 0; attempt < 300; ++attempt) {
        const std::string sofar = output();
        // A `from` past the current end means not yet; 300 tries 10 ms apart give about three
        // seconds in all.
        if (from <= sofar.size() && sofar.find(text, from) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace term_testing
