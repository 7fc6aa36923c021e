/*
 * Queues terminal output and writes as much as a non-blocking descriptor accepts, keeping the
 * unsent bytes in pending_ after the written_ prefix. send appends and flushes, flush writes until
 * the terminal refuses, and drain polls for writability between flushes. If the terminal hangs up,
 * whatever is queued is discarded.
 */
#include "term/output_queue.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace term {
namespace {

enum class WriteResult { Wrote, NotYet, Gone };

WriteResult writeSome(int fd, std::string_view bytes, std::size_t& written) {
    for (;;) {
        // write may accept only part of the bytes; the caller advances by the amount written.
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done > 0) {
            written = std::size_t(done);
            return WriteResult::Wrote;
        }
        if (done < 0 && errno == EINTR) continue;
        if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return WriteResult::NotYet;
        // A write that returns zero, or any other error, counts as the terminal being gone.
        return WriteResult::Gone;  // the hang-up signal follows
    }
}

// Waits until the terminal takes more; false when it never will.
bool waitUntilWritable(int fd) {
    pollfd watched{fd, POLLOUT, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        // A hang-up, error or invalid descriptor means the terminal will never take more.
        return (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
    }
}

int openOwnDescription(int fd) {
    char name[PATH_MAX];
    // If fd is not a terminal, ttyname_r fails and the constructor falls back to fd itself.
    if (ttyname_r(fd, name, sizeof name) != 0) return -1;
    return ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

OutputQueue::OutputQueue(int fd) : fd_(fd), ownFd_(openOwnDescription(fd)) {
    if (ownFd_ >= 0) fd_ = ownFd_;
}

OutputQueue::~OutputQueue() {
    if (ownFd_ >= 0) ::close(ownFd_);
}

void OutputQueue::send(std::string_view bytes) {
    // Once everything has been written, the buffer is cleared, so pending_ does not keep growing
    // with bytes already sent.
    if (empty()) {
        pending_.clear();
        written_ = 0;
    }
    pending_ += bytes;
    flush();
}

void OutputQueue::flush() {
    while (!empty()) {
        std::size_t written = 0;
        const WriteResult result =
            writeSome(fd_, std::string_view(pending_).substr(written_), written);
        if (result == WriteResult::NotYet) return;
        if (result == WriteResult::Gone) {
            discard();
            return;
        }
        written_ += written;
    }
    pending_.clear();
    written_ = 0;
}

void OutputQueue::drain() {
    // Alternates flushing with waiting for POLLOUT until the queue is empty.
    for (flush(); !empty(); flush()) {
        if (!waitUntilWritable(fd_)) {
            discard();
            return;
        }
    }
}

void OutputQueue::discard() {
    pending_.clear();
    written_ = 0;
}

void writeAllWaiting(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t written = 0;
        const WriteResult result = writeSome(fd, bytes, written);
        // The queue is bypassed entirely, and the function gives up as soon as the terminal is
        // gone.
        if (result == WriteResult::Gone) return;
        if (result == WriteResult::NotYet) {
            if (!waitUntilWritable(fd)) return;
            continue;
        }
        bytes.remove_prefix(written);
    }
}

}  // namespace term
