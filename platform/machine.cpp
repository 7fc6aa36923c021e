#include "platform/machine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/host.h"
#include "platform/speaker.h"
#include "platform/timing.h"
#include "platform/video_bios.h"

namespace pc {

namespace {

Machine* current = nullptr;
bool insideRetraceCallback = false;

// The first start of a vertical retrace strictly after `ns`.
std::uint64_t retraceStartAfter(std::uint64_t ns) {
    const std::uint64_t retraceOffset = timing::kRetraceFirstLine * timing::kLineNs;
    std::uint64_t frameStart = ns - ns % timing::kFrameNs;
    std::uint64_t candidate = frameStart + retraceOffset;
    return candidate > ns ? candidate : candidate + timing::kFrameNs;
}

}  // namespace

Machine::Machine() {
    clock.nextRetraceNs = retraceStartAfter(0);
    setVideoMode(*this, 3);
}

Machine& machine() {
    if (current == nullptr) throw std::logic_error("no current machine");
    return *current;
}

Machine* currentMachine() { return current; }
void setCurrentMachine(Machine* m) { current = m; }

void advanceClockTo(Machine& m, std::uint64_t ns) {
    if (ns <= m.clock.nowNs) return;
    m.clock.nowNs = ns;
    if (!m.speaker.pending.empty()) updateSpeaker(m);  // every port access passes here
    if (ns < m.clock.nextRetraceNs) return;
    m.clock.nextRetraceNs = retraceStartAfter(ns);
    // A host that moves the clock from inside its own callback must not be
    // called again for the same retrace.
    if (m.host != nullptr && !insideRetraceCallback) {
        insideRetraceCallback = true;
        try {
            m.host->onVerticalRetrace(m);
        } catch (...) {
            insideRetraceCallback = false;
            throw;
        }
        insideRetraceCallback = false;
    }
}

void spend(std::uint64_t ns) {
    Machine& m = machine();
    advanceClockTo(m, m.clock.nowNs + ns);
}

std::uint64_t now() { return machine().clock.nowNs; }

std::uint64_t unobservedNsAhead() {
    const Machine& m = machine();
    if (m.portWriteLog != nullptr) return 0;
    // Both lie ahead of a clock that only advanceClockTo moves: passing
    // either calls out at once. A clock set by hand may have passed them.
    std::uint64_t next = m.clock.nextRetraceNs;
    if (!m.speaker.pending.empty()) next = std::min(next, m.speaker.pending.front().startNs);
    return next > m.clock.nowNs ? next - m.clock.nowNs : 0;
}

std::uint32_t timerTicks() {
    return static_cast<std::uint32_t>(machine().clock.nowNs / timing::kTimerTickNs);
}

std::uint8_t peek8(std::uint16_t segment, std::uint16_t offset) {
    return machine().memory.read8(segment, offset);
}
std::uint16_t peek16(std::uint16_t segment, std::uint16_t offset) {
    return machine().memory.read16(segment, offset);
}
void poke8(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    machine().memory.write8(segment, offset, value);
}
void poke16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
    machine().memory.write16(segment, offset, value);
}

void disableInterrupts() { machine().interruptsEnabled = false; }
void enableInterrupts() { machine().interruptsEnabled = true; }

}  // namespace pc
