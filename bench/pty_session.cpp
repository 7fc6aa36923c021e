/*
 * Runs a program under a pseudo-terminal and records its output as timed pieces. The constructor
 * forks the child onto the pty, and send writes keys to the master side. readOnce is the one place
 * output is read: readAllowance throttles it, answerQueries answers the program, and each piece is
 * appended to output_. readUntil, readUntilQuiet and waitForEnd loop over readOnce, each with its
 * own stop condition. ended_ is set when the pty closes or the child is reaped; it ends those
 * loops and tells the destructor whether to kill the child.
 */
#include "bench/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "bench/stopwatch.h"

namespace bench {

PtySession::PtySession(const std::filesystem::path& binary, const std::filesystem::path& directory,
                       const PtyTerminal& terminal)
    : terminal_(terminal) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    // Taken before the fork, so start-up figures measured from startNs include the fork and exec
    // themselves.
    startNs_ = wallNs();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        // Exit code 126 for a directory that cannot be entered and 127 for a failed exec, so the
        // two failures differ in the child's status.
        if (chdir(directory.c_str()) != 0) _exit(126);
        setenv("TERM", terminal.term.c_str(), 1);
        setenv("COLORTERM", "truecolor", 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

PtySession::~PtySession() {
    // Once ended_ is set the child is left alone; otherwise it is killed and reaped here.
    if (!ended_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
}

void PtySession::send(std::string_view keys) {
    while (!keys.empty()) {
        // After a partial write the rest is written again; an interrupted write is retried, and
        // any other failure drops the remaining keys without notice.
        const ssize_t n = write(master_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        keys.remove_prefix(std::size_t(n));
    }
}

std::size_t PtySession::readAllowance() {
    constexpr std::size_t kBuffer = 65536;
    if (terminal_.bitsPerSecond == 0) return kBuffer;
    const std::uint64_t now = wallNs();
    // The first call starts the clock with no credit, so a throttled session cannot read until
    // some time has passed.
    if (creditNs_ == 0) creditNs_ = now;
    const double bytesPerNs = double(terminal_.bitsPerSecond) / 8e9;
    // Credit grows by the elapsed time times the link's byte rate and is capped at 10 ms worth. At
    // 1 Mbit/s bytesPerNs is 0.000125, so the cap is 1,250 bytes; at 56 kbit/s it is 70.
    credit_ = std::min(credit_ + double(now - creditNs_) * bytesPerNs, bytesPerNs * 10e6);
    creditNs_ = now;
    return std::size_t(std::min(credit_, double(kBuffer)));
}

void PtySession::answerQueries(std::string_view bytes) {
    if (terminal_.leftRightMargins && bytes.find("\x1b[?69$p") != std::string_view::npos)
        send("\x1b[?69;2$y");
}

bool PtySession::readOnce(std::uint64_t timeoutNs) {
    // A throttled terminal waits until the link has carried another piece.
    const std::uint64_t deadline = wallNs() + timeoutNs;
    std::size_t allowance = readAllowance();
    while (allowance == 0) {
        if (wallNs() >= deadline) return false;
        usleep(1000);
        allowance = readAllowance();
    }
    pollfd descriptor{master_, POLLIN, 0};
    const std::uint64_t now = wallNs();
    const std::uint64_t left = deadline > now ? deadline - now : 0;
    // Whole milliseconds rounded up, so even 1 ns left still waits 1 ms instead of polling with a
    // zero timeout.
    const int ready = poll(&descriptor, 1, int((left + 999'999) / 1'000'000));
    if (ready <= 0) return false;
    char buffer[65536];
    // Never more than the allowance, which is itself capped at the buffer's 65536 bytes.
    const ssize_t n = read(master_, buffer, allowance);
    if (n <= 0) {
        // The other end has closed: the program has ended.
        ended_ = ended_ || (n == 0 || errno == EIO);
        return false;
    }
    credit_ -= double(n);
    output_.push_back({wallNs(), std::string(buffer, std::size_t(n))});
    answerQueries(output_.back().bytes);
    return true;
}

bool PtySession::readUntil(const std::function<bool(const std::vector<OutputPiece>&)>& done,
                           std::uint64_t timeoutNs) {
    const std::uint64_t deadline = wallNs() + timeoutNs;
    while (!done(output_)) {
        const std::uint64_t now = wallNs();
        // Each pass first rechecks done against everything read so far; the program's end or the
        // deadline stops the loop with false.
        if (ended_ || now >= deadline) return false;
        readOnce(deadline - now);
    }
    return true;
}

void PtySession::readUntilQuiet(std::uint64_t quietNs, std::uint64_t timeoutNs) {
    const std::uint64_t deadline = wallNs() + timeoutNs;
    while (!ended_ && wallNs() < deadline) {
        // readOnce fails after quietNs of silence, on the program's end, or when a throttled read
        // earns no credit within quietNs; each success restarts the quiet wait.
        if (!readOnce(quietNs)) return;
    }
}

std::uint64_t PtySession::cpuNs() const {
    // Fields 14 and 15 of /proc/<pid>/stat: user and system time in clock
    // ticks. The command name (field 2) is in parentheses and may hold blanks.
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last ')' is used, so a command name that itself contains ')' still splits correctly.
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos) return 0;
    // Skips ") ", so the first token read is field 3.
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    std::uint64_t user = 0;
    std::uint64_t system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) user = std::stoull(field);
        if (number == 15) system = std::stoull(field);
    }
    // Converts ticks to nanoseconds: at 100 ticks per second, each tick is 10,000,000 ns.
    return (user + system) * (1'000'000'000ull / std::uint64_t(sysconf(_SC_CLK_TCK)));
}

std::optional<long> PtySession::waitForEnd(std::uint64_t timeoutNs) {
    const std::uint64_t deadline = wallNs() + timeoutNs;
    while (wallNs() < deadline) {
        int status = 0;
        rusage usage{};
        // WNOHANG checks without blocking; the 10 ms reads between checks keep the pty drained, so
        // a child blocked on writing can still finish.
        const pid_t done = wait4(pid_, &status, WNOHANG, &usage);
        if (done == pid_) {
            // After the child is reaped, reading continues in 10 ms waits until nothing more
            // arrives, so its last output lands in output_.
            while (readOnce(10'000'000)) {
            }
            ended_ = true;
            // ru_maxrss is the child's peak resident set size, in kilobytes on Linux.
            return usage.ru_maxrss;
        }
        readOnce(10'000'000);
    }
    return std::nullopt;
}

}  // namespace bench
