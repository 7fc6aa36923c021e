#pragma once
// Bytes on their way to the terminal, written without ever blocking the
// program: what the terminal does not take at once waits here, in order,
// until it does. Nothing is dropped while the terminal is there, whether it
// reads slowly or another program has left it non-blocking.
#include <cstddef>
#include <string>
#include <string_view>

namespace term {

class OutputQueue {
public:
    // Writes to the terminal on `fd` through a description of its own, so
    // that being non-blocking changes nothing for the programs sharing it;
    // where none can be opened, through `fd` itself.
    explicit OutputQueue(int fd);
    ~OutputQueue();
    OutputQueue(const OutputQueue&) = delete;
    OutputQueue& operator=(const OutputQueue&) = delete;

    // Queues the bytes and writes what the terminal takes now.
    void send(std::string_view bytes);
    // Writes what the terminal takes now, without waiting.
    void flush();
    // Waits until the terminal has taken everything, or has gone away.
    void drain();
    // Forgets what has not been written (the terminal's contents are about
    // to be redrawn from scratch).
    void discard();

    bool empty() const { return pending_.size() == written_; }
    std::size_t waiting() const { return pending_.size() - written_; }
    // The descriptor to poll for POLLOUT while bytes wait.
    int descriptor() const { return fd_; }

private:
    int fd_;
    int ownFd_ = -1;
    std::string pending_;
    std::size_t written_ = 0;  // bytes of pending_ the terminal has taken
};

// Writes all of `bytes`, waiting for the terminal whenever it is not ready
// (EAGAIN on a non-blocking terminal), until done or the terminal has gone.
// Async-signal-safe: the way out from a signal handler uses it.
void writeAllWaiting(int fd, std::string_view bytes);

}  // namespace term
