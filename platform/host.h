#pragma once
// The whole contract between the emulated PC and whatever presents it: a real
// terminal, or the virtual test host. The machine calls its host; a host only
// looks at the machine (to present a frame) and feeds it keys and time.
#include <cstdint>
#include <optional>

namespace pc {

struct Machine;

class Host {
public:
    virtual ~Host() = default;

    // Emulated time has just passed the start of a vertical retrace (about
    // 70 times an emulated second). A real-time host sleeps here when the
    // emulation runs ahead of the wall clock, and presents the screen.
    virtual void onVerticalRetrace(Machine& machine) = 0;

    // The program polled the keyboard and found its queue empty. The host
    // presents the screen, then may block until input arrives, pushing keys
    // into machine.keyboard and advancing machine.clock by the time that
    // passed. With a deadline (emulated nanoseconds) it must return by then;
    // without one it may wait for as long as no key comes.
    virtual void onKeyboardIdle(Machine& machine, std::optional<std::uint64_t> deadlineNs) = 0;

    // A speaker tone has just started sounding.
    virtual void onToneStarted(Machine& machine, int frequencyHz) = 0;

    // An external program is about to run in the foreground, and has ended:
    // a terminal host hands the terminal back in its normal modes meanwhile,
    // and repaints the whole screen afterwards.
    virtual void onExternalProgramStart(Machine& /*machine*/) {}
    virtual void onExternalProgramEnd(Machine& /*machine*/) {}
};

}  // namespace pc
