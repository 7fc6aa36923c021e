/*
 * Counts the bytes the terminal frame writer sends for particular screen changes, entirely
 * in-process on the emulated machine. CountingHost plays the terminal host: it presents a frame at
 * each retrace and key wait, and counts output only while counting is on. highlightMove drives the
 * reader to its menu and presses Down, and curtain draws the title and wipes it. fullRepaint and
 * naiveFullRedraw give two reference sizes for a whole screen, and measureTerminalOutput turns all
 * the counts into figures.
 */
#include "bench/terminal_output_bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen_frame.h"
#include "platform/video_bios.h"
#include "reader/run_reader.h"
#include "screen/screen_effects.h"
#include "screen/screen_images.h"
#include "screen/stored_images.h"
#include "term/cp437_glyphs.h"
#include "term/frame_writer.h"

namespace bench {

namespace {

constexpr std::size_t kTargetHighlightBytes = 200;

// Thrown from a key wait to unwind out of the reader's run; the callers catch it.
struct Stop {};

// Presents frames as the terminal host does (at every vertical retrace and
// whenever the program waits for a key) and counts the bytes while asked to.
class CountingHost : public pc::Host {
public:
    explicit CountingHost(term::ColourTier tier) : writer(tier, term::GlyphSet::Unicode) {}

    term::FrameWriter writer;
    bool counting = false;
    std::size_t bytes = 0;
    int framesSent = 0;
    // Called when the program waits for a key with no time limit.
    std::function<void(pc::Machine&)> onKeyWait;

    void present(const pc::Machine& machine) {
        std::string out;
        writer.present(pc::captureScreen(machine), true, out);
        // Presents that produce no bytes are not counted as frames.
        if (counting && !out.empty()) {
            bytes += out.size();
            ++framesSent;
        }
    }
    void onVerticalRetrace(pc::Machine& machine) override { present(machine); }
    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) override {
        present(machine);
        if (deadlineNs) {
            // A timed wait jumps the emulated clock to its deadline, so delays cost no real time.
            pc::advanceClockTo(machine, *deadlineNs);
        } else if (onKeyWait) {
            onKeyWait(machine);
        } else {
            // With no handler, any untimed wait ends the run.
            throw Stop{};
        }
    }
    void onToneStarted(pc::Machine&, int) override {}
};

struct MenuMove {
    std::size_t bytes = 0;
    int frames = 0;
    pc::ScreenFrame menu;
};

// Runs the reader to its main menu and presses Down once.
MenuMove highlightMove(term::ColourTier tier) {
    auto machine = std::make_unique<pc::Machine>();
    CountingHost host(tier);
    MenuMove move;
    int waits = 0;
    host.onKeyWait = [&](pc::Machine& m) {
        // The first untimed wait is the main menu: its screen is kept for the full-redraw
        // references, counting starts and Down is queued. The next untimed wait, after the move is
        // drawn, stops the run.
        if (waits++ == 0) {
            move.menu = pc::captureScreen(m);
            host.counting = true;
            pc::pushKey(pc::keys::kDown);
            return;
        }
        throw Stop{};
    };
    try {
        RunReader(*machine, host);
    } catch (const Stop&) {
    }
    move.bytes = host.bytes;
    move.frames = host.framesSent;
    return move;
}

struct Curtain {
    std::size_t bytes = 0;
    int frames = 0;
};

// The title picture on the terminal, then the curtain wiping it.
Curtain curtain() {
    auto machine = std::make_unique<pc::Machine>();
    CountingHost host(term::ColourTier::TrueColour);
    machine->host = &host;
    pc::setCurrentMachine(machine.get());
    ResetReaderModules();
    pc::setVideoMode(3);
    ShowImage(TitleImage(), 0);
    // Presented before counting starts, so the title's own bytes are left out and the curtain is
    // written against the title already sent.
    host.present(*machine);
    host.counting = true;
    CurtainClear();
    // One last present after the effect, so changes made since the last retrace are also counted.
    host.present(*machine);
    pc::setCurrentMachine(nullptr);
    return {host.bytes, host.framesSent};
}

std::size_t fullRepaint(const pc::ScreenFrame& frame, term::ColourTier tier) {
    // A new writer has sent nothing yet, so this is the size of drawing the whole frame from
    // scratch.
    term::FrameWriter writer(tier, term::GlyphSet::Unicode);
    std::string out;
    writer.present(frame, true, out);
    return out.size();
}

// What a writer without a shadow or pen tracking sends: every cell with its
// own 24-bit colours, each row positioned.
std::size_t naiveFullRedraw(const pc::ScreenFrame& frame) {
    std::string out;
    for (int row = 0; row < pc::ScreenFrame::kRows; ++row) {
        out += "\x1b[" + std::to_string(row + 1) + ";1H";
        for (int column = 0; column < pc::ScreenFrame::kColumns; ++column) {
            const pc::ScreenFrame::Cell& cell = frame.at(row, column);
            // The low nibble is the foreground index and bits 4 to 6 the background: attribute
            // 0x1E gives foreground 14 on background 1. Bit 7 is not used here.
            const pc::Rgb fg = frame.colours[cell.attribute & 0x0F];
            const pc::Rgb bg = frame.colours[(cell.attribute >> 4) & 0x07];
            out += "\x1b[38;2;" + std::to_string(fg.r) + ';' + std::to_string(fg.g) + ';' +
                   std::to_string(fg.b) + ";48;2;" + std::to_string(bg.r) + ';' +
                   std::to_string(bg.g) + ';' + std::to_string(bg.b) + 'm';
            out += term::cp437Utf8(cell.character);
        }
    }
    return out.size();
}

std::string bytesText(std::size_t bytes) { return std::to_string(bytes) + " bytes"; }

}  // namespace

void measureTerminalOutput(Figures& figures) {
    const MenuMove trueColour = highlightMove(term::ColourTier::TrueColour);
    const std::size_t naive = naiveFullRedraw(trueColour.menu);
    figures.add(
        {"terminal output, one main-menu highlight move, 24-bit", bytesText(trueColour.bytes),
         "<= 200 bytes", trueColour.bytes <= kTargetHighlightBytes,
         std::to_string(trueColour.frames) + " frame(s); naive full redraw: " + bytesText(naive)});
    const MenuMove palette256 = highlightMove(term::ColourTier::Palette256);
    const MenuMove palette16 = highlightMove(term::ColourTier::Palette16);
    figures.add({"terminal output, one highlight move, 256 / 16 colours",
                 std::to_string(palette256.bytes) + " / " + bytesText(palette16.bytes), "",
                 std::nullopt, ""});
    const std::size_t repaint = fullRepaint(trueColour.menu, term::ColourTier::TrueColour);
    figures.add({"terminal output, full repaint of the main menu, 24-bit", bytesText(repaint), "",
                 std::nullopt,
                 "naive full redraw: " + bytesText(naive) + " (" +
                     format(double(naive) / double(repaint), 1) + "x more)"});
    const Curtain wipe = curtain();
    // Assumes a full redraw for every curtain frame: 40 frames at 10,000 bytes each would be
    // 400,000 bytes.
    figures.add({"terminal output, the curtain, 24-bit", bytesText(wipe.bytes), "", std::nullopt,
                 std::to_string(wipe.frames) + " frames; naive full redraw of each: " +
                     bytesText(naive * std::size_t(wipe.frames))});
}

}  // namespace bench
