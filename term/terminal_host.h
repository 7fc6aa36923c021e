#pragma once
// The host for a real terminal: presents the emulated screen, feeds it the
// keys typed and keeps its clock in step with real time.
//
//   auto host = term::TerminalHost::open();   // takes over the terminal
//   machine.host = host.get();
//   ... run the program ...
//   host->finish(machine);                     // final screen on the normal screen
//
// The destructor gives the terminal back if finish was not called.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pacing/paced_host.h"
#include "platform/host.h"
#include "platform/screen_frame.h"
#include "term/colour_tier.h"
#include "term/frame_writer.h"
#include "term/key_decoder.h"
#include "term/output_queue.h"

namespace term {

// What the user may force about the terminal; left unset, the terminal and
// the locale decide.
struct TerminalOptions {
    std::optional<ColourTier> colours;  // else from COLORTERM, NO_COLOR and terminfo
    bool ascii = false;                 // ASCII stand-ins even in a UTF-8 locale
    // A BBS client (SyncTERM, NetRunner, PuTTY set to code page 437): the
    // glyphs as code page 437 bytes, sixteen colours with bold for the
    // bright foregrounds and blinking left to the terminal, and the
    // alternate screen only where terminfo says the terminal has one. A
    // locale whose character set is code page 437 asks for it too.
    bool cp437 = false;
};

class TerminalHost final : public pacing::PacedHost {
public:
    // The terminal on standard input and output. Throws std::runtime_error
    // with a message for the user when either is not a terminal.
    static std::unique_ptr<TerminalHost> open(const TerminalOptions& options = {});
    // Any terminal, such as a pseudo-terminal in a test.
    static std::unique_ptr<TerminalHost> openOn(int inputFd, int outputFd,
                                                const TerminalOptions& options = {});

    ~TerminalHost() override;
    TerminalHost(const TerminalHost&) = delete;
    TerminalHost& operator=(const TerminalHost&) = delete;

    // After the program has ended (normally or after the fatal error report):
    // gives the terminal back and prints the final screen on its normal screen.
    void finish(pc::Machine& machine);

    void onToneStarted(pc::Machine& machine, int frequencyHz) override;
    void onExternalProgramStart(pc::Machine& machine) override;
    void onExternalProgramEnd(pc::Machine& machine) override;

private:
    TerminalHost(int inputFd, int outputFd, ColourTier tier, GlyphSet glyphs,
                 TerminalAbilities abilities, bool utf8Input, std::string bell);

    void serviceInput(pc::Machine& machine) override;
    bool present(const pc::Machine& machine) override;
    bool frameOwed() const override { return frameHeldBack_; }
    void waitForInput(std::optional<std::uint64_t> wakeWallNs) override;
    bool showsBlink() const override { return fits_ && blinkVisible_; }
    std::optional<std::uint64_t> inputDeadline() const override { return decoder_.deadline(); }

    // The terminal's events and keys, without waiting.
    void takeInput(pc::Machine& machine);
    // While the size notice is up: waits for a size that fits, queueing keys.
    void holdWhileTooSmall(pc::Machine& machine);
    void readKeys();
    void layOut();
    void send(std::string_view bytes);

    int inputFd_;
    int outputFd_;
    std::string bell_;  // "" when the terminal has no bell
    OutputQueue output_;
    FrameWriter writer_;
    KeyDecoder decoder_;
    bool fits_ = false;          // the terminal is large enough for the screen
    bool blinkVisible_ = false;  // the last frame shown has blinking cells
    // A frame was held back while the terminal still took the one before;
    // the newest screen goes out as soon as it has.
    bool frameHeldBack_ = false;
    std::string pendingClear_;  // sent with the next frame after a layout change
    bool finished_ = false;
};

}  // namespace term
