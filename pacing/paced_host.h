#pragma once
// A host that presents the emulated PC in real time: it keeps the emulated
// clock in step with the wall clock, presents a frame at each vertical
// retrace (at most every kShortestFrameIntervalNs) and whenever the program
// waits for a key, and sleeps while the program waits for a key, until
// input arrives, the wait's deadline comes or the blink phase turns. The
// terminal, the window and the web front-ends are all this loop; each supplies how
// it takes input, presents and waits.
#include <cstdint>
#include <optional>

#include "pacing/real_time_pacer.h"
#include "platform/host.h"

namespace pacing {

class PacedHost : public pc::Host {
public:
    // Frames are presented at most this often (the VGA's own rate is 70 a second).
    static constexpr std::uint64_t kShortestFrameIntervalNs = 13'000'000;

    void onVerticalRetrace(pc::Machine& machine) final;
    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) final;

protected:
    // Takes the input that has arrived (keys into the machine's keyboard,
    // window or terminal events) without waiting.
    virtual void serviceInput(pc::Machine& machine) = 0;
    // Shows the machine's screen as it stands; false when the frame was held
    // back (the output still busy with the last one).
    virtual bool present(const pc::Machine& machine) = 0;
    // Whether a frame was held back and is owed at the next retrace.
    virtual bool frameOwed() const { return false; }
    // Blocks until input may have arrived, or until the wall clock reaches
    // `wakeWallNs` (without it, for as long as no input comes).
    virtual void waitForInput(std::optional<std::uint64_t> wakeWallNs) = 0;
    // Whether the screen shown would look different in the other blink phase.
    virtual bool showsBlink() const = 0;
    // A wall time by which the input side needs to run again (a lone Esc).
    virtual std::optional<std::uint64_t> inputDeadline() const { return std::nullopt; }
    // The clock the emulation is paced against, and sleeping on it: the
    // process's monotonic clock, unless the host lives by another (a page's,
    // whose waits hand control back to the browser).
    virtual std::uint64_t clockNow() const;
    virtual void sleepTill(std::uint64_t wallNs);

    // Presents and notes when, for the frame interval.
    void presentNow(const pc::Machine& machine);
    // Emulated time now runs on from the wall clock's present: time spent
    // stopped (or otherwise away) is not the program's time.
    void restartPacing(const pc::Machine& machine);

private:
    void startPacing(const pc::Machine& machine);
    void catchUp(pc::Machine& machine);
    std::optional<std::uint64_t> wakeTimeFor(const pc::Machine& machine,
                                             std::optional<std::uint64_t> deadlineNs) const;

    RealTimePacer pacer_;
    bool pacing_ = false;  // the pacer has been given its base
    std::uint64_t lastPresentWallNs_ = 0;
};

}  // namespace pacing
