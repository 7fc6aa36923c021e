// libFuzzer target for the ANSI engine: a random screen shape, mode, page
// and window, then random bytes. Between characters the cursor must lie
// inside the window, with the cell offset on it.
//
// The same input also runs on a second machine with a bus monitor attached,
// which makes the engine carry out every hardware cursor move one by one.
// Both machines must end alike, and the host must have seen the same at
// every vertical retrace and tone and after every call: leaving out or
// putting off cursor moves that nothing can see is never visible.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ansi/ansi_engine.h"
#include "platform/bios_data_area.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/timing.h"
#include "platform/video_bios.h"

namespace {

constexpr std::size_t kHeaderBytes = 8;
constexpr char kStringEnd = 26;  // Ctrl-Z: in whole-string runs, the last byte of each string

void check(bool holds) {
    if (!holds) std::abort();
}

bool cursorInWindow() {
    const AnsiStateRecord& s = AnsiState;
    if (s.CursorCol < s.WinLeft || s.CursorCol > s.WinRight || s.CursorRow < s.WinTop ||
        s.CursorRow > s.WinBottom) {
        return false;
    }
    const int offset = (s.CursorRow - 1) * s.BytesPerRow + 2 * (s.CursorCol - 1) +
                       static_cast<std::uint16_t>(s.PageOffset);
    return static_cast<std::uint16_t>(s.CellOffset) == static_cast<std::uint16_t>(offset);
}

// Signed bytes make windows near the screen's edges, valid and not, common.
std::int16_t coordinate(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

// What a host can see of the machine when it is called.
struct Sighting {
    std::uint64_t ns;
    std::uint8_t crtIndex;
    std::uint8_t cursorHigh;
    std::uint8_t cursorLow;
    int tone;                        // 0 at a retrace, -1 after a call of the engine
    std::vector<std::uint8_t> text;  // the colour and monochrome text memory; empty after a call
    bool operator==(const Sighting&) const = default;
};

std::vector<std::uint8_t> textMemory(const pc::Machine& machine) {
    const auto* start = machine.memory.bytes.data() + pc::Memory::linear(pc::kMonoTextSegment, 0);
    return {start, start + 0x10000};
}

class WatchingHost : public pc::Host {
public:
    std::vector<Sighting> sightings;
    void onVerticalRetrace(pc::Machine& machine) override { see(machine, 0); }
    void onToneStarted(pc::Machine& machine, int frequencyHz) override {
        see(machine, frequencyHz);
    }
    void onKeyboardIdle(pc::Machine&, std::optional<std::uint64_t>) override { std::abort(); }
    // The engine stores every cell at once, so only the registers and the
    // clock can differ after a call.
    void afterCall(const pc::Machine& machine) {
        sightings.push_back(registers(machine, kAfterCall));
    }

private:
    static constexpr int kAfterCall = -1;

    static Sighting registers(const pc::Machine& machine, int tone) {
        return {machine.clock.nowNs,
                machine.crtc.index,
                machine.crtc.registers[14],
                machine.crtc.registers[15],
                tone,
                {}};
    }
    void see(const pc::Machine& machine, int tone) {
        Sighting sighting = registers(machine, tone);
        sighting.text = textMemory(machine);
        sightings.push_back(std::move(sighting));
    }
};

struct Outcome {
    AnsiStateRecord state;
    std::unique_ptr<pc::Machine> machine;
    std::unique_ptr<WatchingHost> host;
};

Outcome run(const std::uint8_t* data, std::size_t size, bool monitored) {
    Outcome outcome{{}, std::make_unique<pc::Machine>(), std::make_unique<WatchingHost>()};
    pc::Machine& machine = *outcome.machine;
    std::vector<pc::PortWrite> bus;
    if (monitored) machine.portWriteLog = &bus;
    pc::setCurrentMachine(&machine);
    pc::setVideoMode(machine, (data[0] & 0x80) != 0 ? 7 : 3);
    // Odd adapters: any row and column count the BIOS data area may hold.
    if ((data[0] & 0x40) != 0) {
        pc::poke8(pc::bda::kSegment, pc::bda::kRowsMinusOne, data[1]);
        pc::poke8(pc::bda::kSegment, pc::bda::kColumns, data[2]);
    }
    machine.host = outcome.host.get();
    ResetAnsiState();
    if ((data[0] & 0x20) == 0) AnsiInit();  // otherwise the engine starts uninitialised
    const auto page = static_cast<std::int16_t>(static_cast<int>(data[0] & 0x0F) - 1);
    AnsiSetWindow(page, coordinate(data[3]), coordinate(data[4]), coordinate(data[5]),
                  coordinate(data[6]));
    check(cursorInWindow());
    if ((data[7] & 1) != 0) AnsiSetCursorTracking(0);
    // Start anywhere in the display's frame, so that runs of text meet the
    // vertical retrace at every point.
    pc::advanceClockTo(machine, machine.clock.nowNs + (data[7] >> 2) * (pc::timing::kFrameNs / 64));
    if ((data[7] & 2) != 0) {
        // Whole strings, as the viewers hand them over; each Ctrl-Z ends one,
        // so sequences and owed cursor moves meet the end of a call.
        const auto* text = reinterpret_cast<const char*>(data + kHeaderBytes);
        const std::size_t length = size - kHeaderBytes;
        for (std::size_t start = 0; start < length;) {
            const void* cut = std::memchr(text + start, kStringEnd, length - start);
            const std::size_t end =
                cut == nullptr ? length : std::size_t(static_cast<const char*>(cut) - text) + 1;
            AnsiPrint(std::string(text + start, end - start));
            check(cursorInWindow());
            outcome.host->afterCall(machine);
            start = end;
        }
    } else {
        for (std::size_t i = kHeaderBytes; i < size; ++i) {
            AnsiWriteChar(data[i]);
            check(cursorInWindow());
            outcome.host->afterCall(machine);
        }
    }
    outcome.state = AnsiState;
    machine.portWriteLog = nullptr;
    machine.host = nullptr;
    pc::setCurrentMachine(nullptr);
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    const Outcome fast = run(data, size, false);
    const Outcome stepwise = run(data, size, true);
    check(std::memcmp(&fast.state, &stepwise.state, sizeof fast.state) == 0);
    check(fast.machine->clock.nowNs == stepwise.machine->clock.nowNs);
    check(fast.machine->crtc.index == stepwise.machine->crtc.index);
    check(fast.machine->crtc.registers == stepwise.machine->crtc.registers);
    check(fast.machine->dac.entries == stepwise.machine->dac.entries);
    check(fast.machine->memory.bytes == stepwise.machine->memory.bytes);
    check(fast.host->sightings == stepwise.host->sightings);
    return 0;
}
