// The terminal host on a pseudo-terminal: the modes it takes and gives back,
// keys typed, waits that end on time, the screen centred and repainted after
// a resize, and the ways out through signals.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <thread>

#include "frame_checks.h"
#include "platform/bios_data_area.h"
#include "platform/created_files.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "pseudo_terminal.h"
#include "term/frame_writer.h"
#include "term/terminal_host.h"
#include "term/terminal_session.h"
#include "virtual_host/test_host.h"
#include "replay/virtual_terminal.h"

namespace {

using term::TerminalHost;
using term_testing::PseudoTerminal;
using term_testing::VirtualTerminal;

// Nanoseconds in a millisecond, the unit of the emulated clock's nowNs.
constexpr std::uint64_t kMs = 1'000'000;

// Compares only the four flag words and the control characters, not the whole termios struct.
bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Writes straight into the colour text buffer, laid out as 80 columns of character and attribute
// byte pairs: row 24, column 72 is cell 1992, at offset 3984.
void writeText(pc::Machine& machine, int row, int column, const std::string& text,
               std::uint8_t attribute) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto offset = static_cast<std::uint16_t>((row * 80 + column + int(i)) * 2);
        machine.memory.write8(pc::kColourTextSegment, offset, static_cast<std::uint8_t>(text[i]));
        machine.memory.write8(pc::kColourTextSegment, static_cast<std::uint16_t>(offset + 1),
                              attribute);
    }
}

// Takes the first code point of each cell, with a space for an empty cell, and narrows it to a
// char, which suits the ASCII text these tests write.
std::string rowOf(const VirtualTerminal& terminal, int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) {
        const std::u32string cell = terminal.cell(row, c).text;
        text += cell.empty() ? ' ' : static_cast<char>(cell[0]);
    }
    return text;
}

class TerminalHostTest : public ::testing::Test {
protected:
    // The pty starts at 25 by 80, the size of the emulated screen, so nothing is centred unless a
    // test resizes it before opening; TERM and the colour variables are set before any host reads
    // them.
    TerminalHostTest() : pty_(25, 80) {
        setenv("TERM", "xterm-256color", 1);
        setenv("COLORTERM", "truecolor", 1);
        unsetenv("NO_COLOR");
        before_ = pty_.modes();
    }

    // Hooks the machine up to the host; the tests that expect openOn to throw or that pass options
    // call it themselves.
    void open() {
        host_ = TerminalHost::openOn(pty_.terminal(), pty_.terminal());
        machine().host = host_.get();
    }

    pc::Machine& machine() { return test_.machine(); }

    // Lets the host present the screen and take keys for a short emulated while.
    void idleBriefly() { host_->onKeyboardIdle(machine(), machine().clock.nowNs + 20 * kMs); }

    testing_host::TestMachine test_;
    PseudoTerminal pty_;
    termios before_{};
    // Members are destroyed in reverse order, so host_ gives the terminal back while pty_ and its
    // reading thread are still alive.
    std::unique_ptr<TerminalHost> host_;
};

TEST_F(TerminalHostTest, TakesTheTerminalOverAndGivesItBackExactly) {
    open();
    const termios during = pty_.modes();
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u) << "raw input";
    EXPECT_NE(during.c_lflag & ISIG, 0u) << "Ctrl-C, Ctrl-\\ and Ctrl-Z still signal";
    // Waiting for the first sequence lets the reading thread catch up before the plain output()
    // checks that follow.
    EXPECT_TRUE(pty_.waitForOutput("\x1b[?1049h"));
    EXPECT_NE(pty_.output().find("\x1b[?25l"), std::string::npos) << "cursor hidden";
    EXPECT_NE(pty_.output().find("\x1b[?7l"), std::string::npos) << "autowrap off";

    writeText(machine(), 0, 0, "Thanks for Reading Taravelle Issue #2", 0x0F);
    // finish restores the modes and prints the last screen as text, ending with an attribute reset
    // and a carriage return.
    host_->finish(machine());
    EXPECT_TRUE(sameModes(pty_.modes(), before_));
    ASSERT_TRUE(pty_.waitForOutput("Issue #2\x1b[0m\r"));
    const std::string output = pty_.output();
    // rfind picks the last exit from the alternate screen, which must come before the printed
    // text.
    EXPECT_LT(output.rfind("\x1b[?1049l"), output.rfind("Thanks"))
        << "printed on the normal screen";
    EXPECT_NE(output.find("\x1b[?25h"), std::string::npos) << "cursor shown again";
    EXPECT_NE(output.find("\x1b[?7h"), std::string::npos) << "autowrap on again";
}

TEST_F(TerminalHostTest, WithoutFinishTheDestructorGivesTheTerminalBack) {
    open();
    // A file noted with noteFileCreated is one the host removes when it gives the terminal back.
    const std::filesystem::path saveFile = test_.directory() / "TEMP.TMP";
    std::ofstream(saveFile) << "screen";
    pc::noteFileCreated(saveFile.string());
    host_.reset();
    EXPECT_TRUE(sameModes(pty_.modes(), before_));
    EXPECT_FALSE(std::filesystem::exists(saveFile)) << "screen save files are removed";
    EXPECT_FALSE(term::session::isOpen());
}

TEST_F(TerminalHostTest, KeysTypedReachTheBiosQueue) {
    open();
    // An Up arrow, a letter, Down in its SS3 form and Enter, all in one write.
    pty_.type("\x1b[AP\x1bOB\r");
    // With no deadline each call may wait for input; up to ten calls are allowed until all four
    // words are queued.
    for (int i = 0; i < 10 && machine().keyboard.queue.size() < 4; ++i)
        host_->onKeyboardIdle(machine(), std::nullopt);
    EXPECT_EQ(std::vector<std::uint16_t>(machine().keyboard.queue.begin(),
                                         machine().keyboard.queue.end()),
              (std::vector<std::uint16_t>{pc::keys::kUp, pc::keys::forCharacter('P'),
                                          pc::keys::kDown, pc::keys::kEnter}));
}

TEST_F(TerminalHostTest, ALoneEscArrivesWithoutBusyWaiting) {
    open();
    pty_.type("\x1b");
    int calls = 0;
    // Only the lone ESC's timeout can produce a key here, so finishing in at most three calls
    // shows that each call sleeps until that deadline instead of returning at once.
    while (machine().keyboard.queue.empty() && calls < 10) {
        host_->onKeyboardIdle(machine(), std::nullopt);
        ++calls;
    }
    ASSERT_EQ(machine().keyboard.queue.size(), 1u);
    EXPECT_EQ(machine().keyboard.queue.front(), pc::keys::kEsc);
    EXPECT_LE(calls, 3) << "each call sleeps until something is due";
}

TEST_F(TerminalHostTest, AWaitEndsAtItsDeadlineWithTheClockThere) {
    open();
    const std::uint64_t deadline = machine().clock.nowNs + 30 * kMs;
    while (machine().clock.nowNs < deadline) host_->onKeyboardIdle(machine(), deadline);
    EXPECT_TRUE(machine().keyboard.queue.empty());
    EXPECT_LT(machine().clock.nowNs, deadline + 200 * kMs) << "the clock follows real time";
}

TEST_F(TerminalHostTest, ScreenCentredThenNoticeThenRepaintedOnResize) {
    // Resized before open, so the host starts on 31 by 90: 6 spare rows and 10 spare columns put
    // the 25 by 80 screen at row 3, column 5.
    pty_.resize(31, 90);
    open();
    writeText(machine(), 0, 0, "top left", 0x1F);
    writeText(machine(), 24, 72, "bottom", 0x4E);
    idleBriefly();
    ASSERT_TRUE(pty_.waitForOutput("bottom"));
    {
        VirtualTerminal terminal(31, 90);
        terminal.write(pty_.output());
        EXPECT_EQ(rowOf(terminal, 3, 5, 8), "top left");
        // Row 24, column 72 of the screen lands at row 27, column 77 of the terminal.
        EXPECT_EQ(rowOf(terminal, 27, 77, 6), "bottom");
    }

    // While the notice is up the program is held: a key typed meanwhile
    // waits in the BIOS queue, and no emulated time passes.
    std::size_t before = 0;
    // Stands in for the user: it waits for the too-small notice, types while it is up, then
    // restores 25 by 80 and sends SIGWINCH to the whole process so the host leaves the notice.
    std::thread user([&] {
        if (!pty_.waitForOutput("this one is 79 x 25")) return;
        pty_.type("x");
        // Gives the host time to read the key; `before` then marks where the output after the
        // notice starts.
        usleep(300'000);
        before = pty_.output().size();
        pty_.resize(25, 80);
        kill(getpid(), SIGWINCH);
    });
    // 79 columns is one short of the screen; raise is used because this terminal is not the
    // process's controlling one.
    pty_.resize(25, 79);
    raise(SIGWINCH);
    const std::uint64_t heldAt = machine().clock.nowNs;
    // This call stays in the notice until the user thread restores the size, which is why the
    // thread is joined only afterwards.
    host_->onKeyboardIdle(machine(), machine().clock.nowNs + 20 * kMs);
    user.join();
    EXPECT_EQ(machine().keyboard.queue, std::deque<std::uint16_t>{pc::keys::forCharacter('x')})
        << "the key typed during the notice is queued, not acted on";
    EXPECT_LT(machine().clock.nowNs - heldAt, 100 * kMs) << "the time held is not the program's";
    idleBriefly();
    // The screen was shown before the notice: only a repaint after it counts.
    ASSERT_TRUE(pty_.waitForOutput("bottom", before));
    const std::string repaint = pty_.output().substr(before);
    // A clear means the whole screen is sent again, not just the cells that changed.
    EXPECT_NE(repaint.find("\x1b[2J"), std::string::npos) << "cleared and painted whole";
    VirtualTerminal terminal(25, 80);
    terminal.write(pty_.output());
    EXPECT_EQ(rowOf(terminal, 0, 0, 8), "top left");
    EXPECT_EQ(rowOf(terminal, 24, 72, 6), "bottom");
}

TEST_F(TerminalHostTest, AnUnchangedScreenIsNotSentAgain) {
    open();
    writeText(machine(), 10, 10, "steady", 0x07);
    idleBriefly();
    ASSERT_TRUE(pty_.waitForOutput("steady"));
    const std::size_t before = pty_.output().size();
    // Two more idles with nothing changed must write no byte at all.
    idleBriefly();
    idleBriefly();
    EXPECT_EQ(pty_.output().size(), before);
}

// A terminal that stops reading: the program goes on at its pace, newer
// frames replace the ones the terminal has not taken, and once it reads
// again it ends showing exactly the newest screen.
TEST_F(TerminalHostTest, AStalledTerminalGetsTheNewestScreenWithoutHoldingTheProgramUp) {
    open();
    ASSERT_TRUE(pty_.waitForOutput("\x1b[?1049h"));
    // From here the host's writes fill the pty buffer; if the host blocked on them, drawing would
    // not finish within the 20 s below.
    pty_.pauseReading();
    std::size_t oneByOneBytes = 0;  // the frames sent one after another
    // A separate FrameWriter counts the bytes of each frame sent one after another; the host's
    // real output must stay under half of that.
    auto drawing = std::async(std::launch::async, [&] {
        // A fixed seed, so every run draws the same frames.
        std::mt19937 random(5);
        term::FrameWriter oneByOne(term::ColourTier::TrueColour, term::GlyphSet::Unicode);
        for (int frame = 0; frame < 30; ++frame) {
            // 2000 cells are the whole 80 by 25 screen, each given a random letter and an
            // attribute with its top bit clear.
            for (std::uint16_t cell = 0; cell < 2000; ++cell) {
                machine().memory.write8(pc::kColourTextSegment, std::uint16_t(cell * 2),
                                        std::uint8_t('A' + random() % 26));
                machine().memory.write8(pc::kColourTextSegment, std::uint16_t(cell * 2 + 1),
                                        std::uint8_t(random() & 0x7F));
            }
            // 15 ms of emulated time per frame, then the retrace hook, where the host may present
            // a frame.
            pc::advanceClockTo(machine(), machine().clock.nowNs + 15 * kMs);
            host_->onVerticalRetrace(machine());
            std::string out;
            oneByOne.present(pc::captureScreen(machine()), true, out);
            oneByOneBytes += out.size();
        }
    });
    const bool finished = drawing.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // Resumed before the assert: if drawing were stuck in a write, the future's destructor would
    // wait for it, and only reading again lets it end.
    pty_.resumeReading();
    ASSERT_TRUE(finished) << "the program waited for the terminal";
    // Until the terminal has everything: the output stops growing.
    std::size_t seen = 0;
    // Idles the host until two readings about 20 ms apart agree and some output exists, for at
    // most 100 rounds.
    for (int attempt = 0; attempt < 100; ++attempt) {
        idleBriefly();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::size_t now = pty_.output().size();
        if (now == seen && now > 0) break;
        seen = now;
    }
    const std::string output = pty_.output();
    EXPECT_LT(output.size() * 2, oneByOneBytes) << "frames were not replaced";
    VirtualTerminal terminal(25, 80);
    terminal.write(output);
    const pc::ScreenFrame frame = pc::captureScreen(machine());
    term_testing::frame_checks::expectScreenShows(terminal, frame, term::ColourTier::TrueColour,
                                                  true);
}

// A BBS client: code page 437 bytes, bold for bright, the terminal's own
// blink, and the normal screen when terminfo knows no alternate one.
TEST_F(TerminalHostTest, TheCp437TierSendsCodePageBytesOnTheNormalScreen) {
    setenv("TERM", "ansi", 1);
    term::TerminalOptions options;
    options.cp437 = true;
    // Opened here because of the options; TERM is already set to "ansi" for it to read.
    host_ = TerminalHost::openOn(pty_.terminal(), pty_.terminal(), options);
    machine().host = host_.get();
    writeText(machine(), 2, 3, "\xC9\xCD\xBB ok", 0x9F);  // bright white, blinking
    idleBriefly();
    ASSERT_TRUE(pty_.waitForOutput("\xC9\xCD\xBB"));
    const std::string drawn = pty_.output();
    EXPECT_EQ(drawn.find("\x1b[?1049h"), std::string::npos) << "no alternate screen";
    EXPECT_NE(drawn.find("\x1b[0;1;5;37;44m"), std::string::npos) << "bold, blink, basic colours";
    host_->finish(machine());
    EXPECT_TRUE(sameModes(pty_.modes(), before_));
    // Searched only past what was drawn, so the clear is the one finish sends.
    ASSERT_TRUE(pty_.waitForOutput("\x1b[H\x1b[2J", drawn.size())) << "the screen is cleared";
}

TEST_F(TerminalHostTest, ATonePlaysTheBell) {
    open();
    // Starting a tone is shown on the terminal as a BEL byte.
    host_->onToneStarted(machine(), 800);
    EXPECT_TRUE(pty_.waitForOutput("\a"));
}

TEST_F(TerminalHostTest, AnExternalProgramGetsTheTerminalInItsOwnModes) {
    open();
    writeText(machine(), 5, 5, "before", 0x07);
    // Handing the terminal to an external program puts back the modes taken at open; taking it
    // back must enter raw mode and the alternate screen again and repaint everything.
    host_->onExternalProgramStart(machine());
    EXPECT_TRUE(sameModes(pty_.modes(), before_));
    const std::size_t handedBack = pty_.output().size();
    host_->onExternalProgramEnd(machine());
    EXPECT_EQ(pty_.modes().c_lflag & ICANON, 0u);
    EXPECT_TRUE(pty_.waitForOutput("\x1b[?1049h", handedBack)) << "the alternate screen again";
    EXPECT_TRUE(pty_.waitForOutput("before", handedBack)) << "repainted whole";
}

// Runs `body` in a child process, which is expected to die of `signal`.
void expectChildDiesOf(int signal, const std::function<void()>& body) {
    // The child inherits the pty descriptors, so what it writes and the modes it sets reach the
    // parent's pty_.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Core dumps are turned off so SIGSEGV and SIGABRT leave no core file; _exit after body
        // makes surviving the signal a failure that reports the exit status.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
}

TEST_F(TerminalHostTest, EndingSignalsGiveTheTerminalBackAndRemoveSaveFiles) {
    // Each signal runs in its own child, so the parent's host stays unopened and the same pty
    // serves every round; the child's handlers must restore modes, delete noted files and leave
    // the alternate screen before it dies of that signal.
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(strsignal(signal));
        const std::filesystem::path saveFile = test_.directory() / "READ.TMP";
        std::ofstream(saveFile) << "screen";
        const std::size_t outputBefore = pty_.output().size();
        expectChildDiesOf(signal, [&] {
            open();
            pc::noteFileCreated(saveFile.string());
            raise(signal);
        });
        EXPECT_TRUE(sameModes(pty_.modes(), before_));
        EXPECT_FALSE(std::filesystem::exists(saveFile));
        // The child's last bytes may reach the parent's reading thread late, so this waits up to
        // about a second for the exit from the alternate screen.
        for (int attempt = 0;
             attempt < 100 && pty_.output().find("\x1b[?1049l", outputBefore) == std::string::npos;
             ++attempt) {
            usleep(10'000);
        }
        EXPECT_NE(pty_.output().find("\x1b[?1049l", outputBefore), std::string::npos)
            << "alternate screen left";
    }
}

TEST_F(TerminalHostTest, AnUncaughtExceptionsMessageLandsOnTheNormalScreen) {
    expectChildDiesOf(SIGABRT, [&] {
        open();
        // Standard error is pointed at the pty so the runtime's terminate message lands in the
        // output, after the exit from the alternate screen.
        dup2(pty_.terminal(), STDERR_FILENO);
        std::terminate();
    });
    EXPECT_TRUE(sameModes(pty_.modes(), before_));
    ASSERT_TRUE(pty_.waitForOutput("terminate called"));
    const std::string output = pty_.output();
    EXPECT_LT(output.find("\x1b[?1049l"), output.find("terminate called"));
}

TEST_F(TerminalHostTest, StoppedWithTheTerminalGivenBackAndTakenOverWhenContinued) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A process group of its own that is not orphaned, so it may stop.
        setpgid(0, 0);
        open();
        // Clears the events from opening, so the next takeEvents reports only what the stop and
        // continue bring.
        term::session::takeEvents();
        // Raising SIGTSTP must give the terminal back before the process actually stops, which the
        // parent checks while it is stopped.
        raise(SIGTSTP);
        const bool resumed = term::session::takeEvents().resumed;
        const bool rawAgain = (pty_.modes().c_lflag & ICANON) == 0;
        host_->finish(machine());
        _exit(resumed && rawAgain ? 0 : 1);
    }
    int status = 0;
    // WUNTRACED makes waitpid report the stop instead of waiting for an exit.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_TRUE(sameModes(pty_.modes(), before_))
        << "the shell gets its terminal back while stopped";
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "resumed in raw mode with a repaint asked for";
    EXPECT_TRUE(sameModes(pty_.modes(), before_));
}

TEST_F(TerminalHostTest, StoppedFromOutsideTakesItsModesAgainWhenContinued) {
    // The child says when it has taken the events of opening, so that the
    // stop and continue cannot land before that and be swallowed with them.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        setpgid(0, 0);
        open();
        term::session::takeEvents();
        const char mark = 'r';
        if (write(ready[1], &mark, 1) != 1) _exit(2);
        // Waits for the continue, as the program would at its next frame.
        bool resumed = false;
        // Polls for the continue for up to about five seconds.
        for (int i = 0; i < 500 && !resumed; ++i) {
            usleep(10'000);
            resumed = term::session::takeEvents().resumed;
        }
        const bool rawAgain = (pty_.modes().c_lflag & ICANON) == 0;
        host_->finish(machine());
        _exit(resumed && rawAgain ? 0 : 1);
    }
    close(ready[1]);
    char mark = 0;
    ASSERT_EQ(read(ready[0], &mark, 1), 1);
    close(ready[0]);
    ASSERT_TRUE(pty_.waitForOutput("\x1b[?1049h"));
    // SIGSTOP: no handler runs; the shell then puts its line mode back.
    kill(child, SIGSTOP);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    // Stands in for the shell restoring its own modes, so the child must notice the continue and
    // take raw mode again by itself.
    ASSERT_EQ(tcsetattr(pty_.terminal(), TCSANOW, &before_), 0);
    // Only output after this point counts as a new entry to the alternate screen.
    const std::size_t stoppedAt = pty_.output().size();
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "continued in raw mode with a repaint asked for";
    EXPECT_TRUE(pty_.waitForOutput("\x1b[?1049h", stoppedAt))
        << "the alternate screen entered again";
}

TEST_F(TerminalHostTest, ATerminalThatCannotPositionTheCursorIsRefusedUntouched) {
    setenv("TERM", "dumb", 1);
    // "dumb" cannot position the cursor; openOn must throw before it writes a byte or changes a
    // mode.
    EXPECT_THROW(TerminalHost::openOn(pty_.terminal(), pty_.terminal()), std::runtime_error);
    EXPECT_FALSE(term::session::isOpen());
    EXPECT_TRUE(sameModes(pty_.modes(), before_));
    EXPECT_EQ(pty_.output(), "");
}

TEST(TerminalHostOpen, RefusesWhatIsNotATerminal) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Both ends of a pipe: openOn must throw and leave no session open.
    EXPECT_THROW(TerminalHost::openOn(pipeEnds[0], pipeEnds[1]), std::runtime_error);
    EXPECT_FALSE(term::session::isOpen());
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

}  // namespace
