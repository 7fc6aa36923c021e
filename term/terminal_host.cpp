#include "term/terminal_host.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <strings.h>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "pacing/wall_clock.h"
#include "platform/created_files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "term/cell_look.h"
#include "term/colour_tier.h"
#include "term/final_screen.h"
#include "term/screen_placement.h"
#include "term/terminal_abilities.h"
#include "term/terminal_session.h"
#include "term/terminfo_entry.h"

namespace term {
namespace {

// DECRQM for DECLRMM, the mode that enables left and right margins.
constexpr int kLeftRightMarginMode = 69;
constexpr std::string_view kAskLeftRightMargins = "\x1b[?69$p";

// Only the character classification follows the user's locale: number
// formatting elsewhere in the program must stay as it is.
std::string localeCodeset() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr ? codeset : "";
}

bool isOneOf(const std::string& codeset, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (strcasecmp(codeset.c_str(), name) == 0) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<TerminalHost> TerminalHost::open(const TerminalOptions& options) {
    return openOn(STDIN_FILENO, STDOUT_FILENO, options);
}

std::unique_ptr<TerminalHost> TerminalHost::openOn(int inputFd, int outputFd,
                                                   const TerminalOptions& options) {
    if (!isatty(inputFd) || !isatty(outputFd)) {
        throw std::runtime_error(
            "Taravelle needs a terminal: standard input and output must not be redirected");
    }
    const terminfo_entry::Capabilities terminfo = terminfo_entry::read(outputFd);
    // Every frame is drawn by putting the cursor on cells: a terminal that
    // cannot do that (TERM=dumb) would show the escape sequences as text.
    // Without an entry at all, the terminal is taken to be ANSI, as most are.
    if (terminfo.found && !terminfo.cursorAddressing) {
        const char* name = std::getenv("TERM");
        throw std::runtime_error(std::string("the terminal type '") + (name ? name : "") +
                                 "' cannot position the cursor; Taravelle needs one that can");
    }
    const std::string codeset = localeCodeset();
    const bool cp437 = options.cp437 || isOneOf(codeset, {"CP437", "IBM437", "IBM-437"});
    ColourTier tier = chooseColourTier(readColourTraits(terminfo));
    if (cp437 && tier != ColourTier::Monochrome) tier = ColourTier::Palette16Bold;
    tier = options.colours.value_or(tier);
    // Keys typed are decoded as the locale encodes them, whatever is drawn.
    const bool utf8 = isOneOf(codeset, {"UTF-8", "utf8"});
    const GlyphSet glyphs = options.ascii ? GlyphSet::Ascii
                            : cp437       ? GlyphSet::Cp437
                            : utf8        ? GlyphSet::Unicode
                                          : GlyphSet::Ascii;
    // Without an entry, assume the bell that nearly every terminal has.
    std::string bell = terminfo.found ? terminfo.bell : std::string("\a");
    // BBS clients mostly have no alternate screen; others all but always do.
    session::open(inputFd, outputFd, !cp437 || terminfo.alternateScreen);
    std::unique_ptr<TerminalHost> host(new TerminalHost(
        inputFd, outputFd, tier, glyphs, abilitiesOf(terminfo), utf8, std::move(bell)));
    // Whether the terminal keeps left and right margins: the answer is
    // taken whenever it comes, among the keys, so start-up never waits
    // for it; a terminal that does not answer never gets margins. Asked
    // before anything is drawn, which clears whatever a terminal that does
    // not parse the query might leave.
    host->send(kAskLeftRightMargins);
    host->layOut();
    return host;
}

TerminalHost::TerminalHost(int inputFd, int outputFd, ColourTier tier, GlyphSet glyphs,
                           TerminalAbilities abilities, bool utf8Input, std::string bell)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      bell_(std::move(bell)),
      output_(outputFd),
      writer_(tier, glyphs, abilities),
      decoder_(utf8Input) {}

TerminalHost::~TerminalHost() {
    if (finished_) return;
    output_.drain();
    session::close();
    pc::removeCreatedFiles();
}

void TerminalHost::finish(pc::Machine& machine) {
    if (finished_) return;
    finished_ = true;
    const pc::ScreenFrame frame = pc::captureScreen(machine);
    // The session's own sequences go straight to the terminal: everything
    // queued before them must be there first.
    output_.drain();
    session::close();
    pc::removeCreatedFiles();
    send(finalScreenText(frame, writer_.tier(), writer_.glyphs()));
    output_.drain();
}

void TerminalHost::onToneStarted(pc::Machine& /*machine*/, int /*frequencyHz*/) {
    if (!bell_.empty()) send(bell_);
}

void TerminalHost::onExternalProgramStart(pc::Machine& machine) {
    output_.drain();
    presentNow(machine);
    output_.drain();
    session::handBack();
}

void TerminalHost::onExternalProgramEnd(pc::Machine& machine) {
    session::takeOver();
    session::takeEvents();
    layOut();
    presentNow(machine);
}

void TerminalHost::serviceInput(pc::Machine& machine) {
    takeInput(machine);
    holdWhileTooSmall(machine);
}

void TerminalHost::takeInput(pc::Machine& machine) {
    const session::Events events = session::takeEvents();
    if (events.resumed) {
        // The terminal is redrawn from scratch: the rest of a frame cut off
        // by the stop would only be drawn over.
        output_.discard();
        restartPacing(machine);
        layOut();
    } else if (events.resized) {
        layOut();
    }
    readKeys();
}

void TerminalHost::holdWhileTooSmall(pc::Machine& machine) {
    if (fits_) return;
    // The program is held as a paused PC would be: it must not act on keys
    // the user cannot see the screen for, so they wait in the BIOS queue
    // (which keeps its first fifteen, as the real one does), and the time
    // the notice is up is not the program's.
    while (!fits_) {
        output_.flush();  // the notice, when the terminal did not take it whole
        waitForInput(decoder_.deadline());
        takeInput(machine);
    }
    restartPacing(machine);
}

void TerminalHost::readKeys() {
    std::vector<std::uint16_t> keys;
    std::array<char, 256> bytes;
    for (;;) {
        // Raw mode makes a read return at once, but a terminal taken back to
        // line mode behind our back would block it for a whole line: read
        // only what poll says is there.
        pollfd input = {inputFd_, POLLIN, 0};
        if (poll(&input, 1, 0) <= 0 || (input.revents & POLLIN) == 0) break;
        const ssize_t count = ::read(inputFd_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        decoder_.feed(std::string_view(bytes.data(), std::size_t(count)), pacing::wallNow(), keys);
    }
    decoder_.expire(pacing::wallNow(), keys);
    for (std::uint16_t key : keys) pc::pushKey(key);
    for (const ModeReport& report : decoder_.takeModeReports()) {
        if (report.mode == kLeftRightMarginMode && report.state >= 1 && report.state <= 3) {
            writer_.allowLeftRightMargins();
        }
    }
}

void TerminalHost::layOut() {
    int rows = pc::ScreenFrame::kRows;
    int columns = pc::ScreenFrame::kColumns;
    winsize size{};
    if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows = size.ws_row;
        columns = size.ws_col;
    }
    const Placement placement = placeScreen(rows, columns);
    fits_ = placement.fits;
    if (fits_) {
        writer_.placeAt(placement.top, placement.left);
        // Cleared in the same synchronized update that draws the frame.
        pendingClear_ = "\x1b[?2026h\x1b[0m\x1b[2J";
    } else {
        pendingClear_.clear();
        send(sizeNotice(rows, columns, writer_.glyphs() == GlyphSet::Unicode));
    }
}

bool TerminalHost::present(const pc::Machine& machine) {
    output_.flush();
    if (!output_.empty()) {
        // The terminal has not taken the last frame yet: rather than queue
        // this one behind it, send the screen as it is once it has.
        frameHeldBack_ = true;
        return false;
    }
    frameHeldBack_ = false;
    if (!fits_) return true;
    const pc::ScreenFrame frame = pc::captureScreen(machine);
    std::string out = std::move(pendingClear_);
    pendingClear_.clear();
    writer_.present(frame, blinkPhaseOn(machine.clock.nowNs), out);
    blinkVisible_ = writer_.blinkVisible(frame);
    send(out);
    return true;
}

void TerminalHost::waitForInput(std::optional<std::uint64_t> wakeWallNs) {
    // Also woken when the terminal takes more of the output that waits.
    const short outputEvents = output_.empty() ? 0 : POLLOUT;
    std::array<pollfd, 3> watched = {{{inputFd_, POLLIN, 0},
                                      {session::wakeDescriptor(), POLLIN, 0},
                                      {output_.descriptor(), outputEvents, 0}}};
    timespec timeout{};
    if (wakeWallNs) {
        const std::uint64_t now = pacing::wallNow();
        timeout = pacing::timespecOf(*wakeWallNs > now ? *wakeWallNs - now : 0);
    }
    const int ready =
        ppoll(watched.data(), watched.size(), wakeWallNs ? &timeout : nullptr, nullptr);
    if (ready > 0 && (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        session::endAfterHangUp();
    }
}

void TerminalHost::send(std::string_view bytes) { output_.send(bytes); }

}  // namespace term
