/*
 * Drives the real-time loop through the two hooks the machine calls, giving the pacer its base on
 * the first. At each vertical retrace it sleeps off any lead of the emulated clock, takes input
 * and presents when a frame is owed or enough wall time has passed. When the program waits for a
 * key it presents, sleeps until input, the deadline or a blink toggle, then advances the emulated
 * clock to match the wall clock.
 */
#include "pacing/paced_host.h"

#include <algorithm>

#include "pacing/wall_clock.h"
#include "platform/cell_look.h"
#include "platform/machine.h"

namespace pacing {

void PacedHost::onVerticalRetrace(pc::Machine& machine) {
    startPacing(machine);
    const std::uint64_t sleepNs = pacer_.sleepBefore(machine.clock.nowNs, clockNow());
    if (sleepNs > 0) sleepTill(clockNow() + sleepNs);
    serviceInput(machine);
    // Example: with the last frame shown 5 ms ago and none owed, the 13 ms interval holds this
    // retrace's frame back.
    if (frameOwed() || clockNow() - lastPresentWallNs_ >= kShortestFrameIntervalNs)
        presentNow(machine);
}

void PacedHost::onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) {
    startPacing(machine);
    const std::uint64_t pressesBefore = machine.keyboard.pressCount;
    serviceInput(machine);
    catchUp(machine);
    // A key that arrived while servicing or catching up ends the wait at once, so the program
    // reads it before anything sleeps.
    if (machine.keyboard.pressCount != pressesBefore) return;
    if (deadlineNs && machine.clock.nowNs >= *deadlineNs) return;
    // Work done since the last retrace is shown when the wall clock reaches
    // it, not earlier, so the end of an animation keeps its pace too.
    const std::uint64_t aheadNs = pacer_.sleepBefore(machine.clock.nowNs, clockNow());
    if (aheadNs > 0) sleepTill(clockNow() + aheadNs);
    presentNow(machine);
    // Sleeps at most until the earliest wake time; with none, only input ends the wait.
    waitForInput(wakeTimeFor(machine, deadlineNs));
    serviceInput(machine);
    catchUp(machine);
}

std::uint64_t PacedHost::clockNow() const { return wallNow(); }

void PacedHost::sleepTill(std::uint64_t wallNs) { sleepUntil(wallNs); }

void PacedHost::presentNow(const pc::Machine& machine) {
    const std::uint64_t now = clockNow();
    // The time is taken before presenting, so the interval counts from the start of a slow
    // present; a held-back frame leaves the old time.
    if (present(machine)) lastPresentWallNs_ = now;
}

void PacedHost::restartPacing(const pc::Machine& machine) {
    pacer_.rebase(machine.clock.nowNs, clockNow());
    pacing_ = true;
}

void PacedHost::startPacing(const pc::Machine& machine) {
    if (!pacing_) restartPacing(machine);
}

void PacedHost::catchUp(pc::Machine& machine) {
    // Runs the emulated clock forward to the wall clock, so the time spent waiting passes in the
    // program too.
    pc::advanceClockTo(machine, pacer_.emulatedAt(clockNow()));
}

std::optional<std::uint64_t> PacedHost::wakeTimeFor(const pc::Machine& machine,
                                                    std::optional<std::uint64_t> deadlineNs) const {
    std::optional<std::uint64_t> wake;
    const auto atLatest = [&wake](std::uint64_t wallNs) {
        // Keeps the earliest of the candidate wall times.
        wake = wake ? std::min(*wake, wallNs) : wallNs;
    };
    if (deadlineNs) atLatest(pacer_.wallAt(*deadlineNs));
    // Only a screen that looks different in the other blink phase needs waking at the next toggle.
    if (showsBlink()) atLatest(pacer_.wallAt(pc::nextBlinkToggle(machine.clock.nowNs)));
    if (const std::optional<std::uint64_t> inputWake = inputDeadline()) atLatest(*inputWake);
    return wake;
}

}  // namespace pacing
