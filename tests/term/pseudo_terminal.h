#pragma once
// A pseudo-terminal for tests of the terminal host: the host gets the slave
// side as its terminal; the test types into the master side and collects
// everything the host writes.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <termios.h>

namespace term_testing {

class PseudoTerminal {
public:
    PseudoTerminal(int rows, int columns);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int terminal() const { return slave_; }
    termios modes() const;

    // Bytes as if typed on the keyboard.
    void type(std::string_view bytes);
    // Changes the size; the caller raises SIGWINCH (the test process does
    // not have this terminal as its controlling one).
    void resize(int rows, int columns);

    // The terminal stops reading what the program writes (its buffer fills
    // and the program's writes would block), then reads again.
    void pauseReading();
    void resumeReading();

    // Everything the program has written so far.
    std::string output() const;
    // Waits (up to a few seconds) until the output from byte `from` on
    // holds `text`.
    bool waitForOutput(std::string_view text, std::size_t from = 0) const;

private:
    void drain();
    void control(char command);

    int master_ = -1;
    int slave_ = -1;
    int controlRead_ = -1;  // commands for the reading thread
    int controlWrite_ = -1;
    mutable std::mutex mutex_;
    std::string output_;
    std::thread reader_;
};

}  // namespace term_testing
