#include "platform/ports.h"

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace pc {

namespace {

// The CRT status register at the current point of the frame.
std::uint8_t crtStatus(std::uint64_t ns) {
    const std::uint64_t inFrame = ns % timing::kFrameNs;
    const std::uint64_t line = inFrame / timing::kLineNs;
    const std::uint64_t inLine = inFrame % timing::kLineNs;
    std::uint8_t status = 0;
    if (line >= timing::kVisibleLines || inLine >= timing::kHorizontalBlankStartNs) {
        status |= kStatusBlanking;
    }
    if (line >= timing::kRetraceFirstLine && line <= timing::kRetraceLastLine) {
        status |= kStatusVerticalRetrace;
    }
    return status;
}

bool isCrtIndexPort(std::uint16_t port) { return port == kColourCrtPort || port == kMonoCrtPort; }
bool isCrtDataPort(std::uint16_t port) {
    return port == kColourCrtPort + 1 || port == kMonoCrtPort + 1;
}
bool isCrtStatusPort(std::uint16_t port) {
    return port == kColourCrtPort + kCrtStatusOffset || port == kMonoCrtPort + kCrtStatusOffset;
}

std::uint8_t readDacData(Dac& dac) {
    std::uint8_t value = dac.entries[dac.readIndex][dac.readComponent];
    if (++dac.readComponent == 3) {
        dac.readComponent = 0;
        ++dac.readIndex;  // wraps from 255 to 0 as an 8-bit register
    }
    return value;
}

// The DAC commits an entry only when its third component arrives.
void writeDacData(Dac& dac, std::uint8_t value) {
    dac.pending[dac.writeComponent] = std::uint8_t(value & 0x3F);
    if (++dac.writeComponent == 3) {
        dac.entries[dac.writeIndex] = dac.pending;
        dac.writeComponent = 0;
        ++dac.writeIndex;
    }
}

// A bus cycle's time. Mostly it only moves the clock; when it reaches a
// retrace or a queued tone, the clock's own step calls out as it must.
void passPortAccessTime(Machine& m) {
    const std::uint64_t next = m.clock.nowNs + timing::kPortAccessNs;
    if (next < m.clock.nextRetraceNs && m.speaker.pending.empty()) {
        m.clock.nowNs = next;
        return;
    }
    advanceClockTo(m, next);
}

}  // namespace

std::uint8_t inPort(std::uint16_t port) {
    Machine& m = machine();
    std::uint8_t value = 0xFF;
    if (isCrtStatusPort(port)) {
        value = crtStatus(m.clock.nowNs);
    } else if (isCrtIndexPort(port)) {
        value = m.crtc.index;
    } else if (isCrtDataPort(port)) {
        value = m.crtc.registers[m.crtc.index & 0x1F];
    } else if (port == kDacDataPort) {
        value = readDacData(m.dac);
    } else if (port == kDacWriteIndexPort) {
        value = m.dac.writeIndex;
    }
    passPortAccessTime(m);
    return value;
}

void outPort(std::uint16_t port, std::uint8_t value) {
    Machine& m = machine();
    if (m.portWriteLog != nullptr) m.portWriteLog->push_back({port, value});
    if (isCrtIndexPort(port)) {
        m.crtc.index = value;
    } else if (isCrtDataPort(port)) {
        m.crtc.registers[m.crtc.index & 0x1F] = value;
    } else if (port == kDacReadIndexPort || port == kDacWriteIndexPort) {
        // The DAC has one red-green-blue sequencer: selecting an entry for
        // either direction restarts it and drops a half-written entry.
        (port == kDacReadIndexPort ? m.dac.readIndex : m.dac.writeIndex) = value;
        m.dac.readComponent = 0;
        m.dac.writeComponent = 0;
    } else if (port == kDacDataPort) {
        writeDacData(m.dac, value);
    }
    passPortAccessTime(m);
}

}  // namespace pc
