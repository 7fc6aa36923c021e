#pragma once
// The emulated PC: one Machine value owns every device as a plain struct,
// registers held the way the hardware holds them. The system's modules reach
// the current machine through the functions of the platform headers.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/memory.h"

namespace pc {

class Host;

// CRT controller: an index register and the registers it selects.
struct CrtController {
    std::uint8_t index = 0;
    std::array<std::uint8_t, 32> registers{};  // 10/11 cursor shape, 14/15 cursor location
};

// VGA DAC: 256 entries of three 6-bit components, with separate read and
// write indexes, each stepping through red, green and blue.
struct Dac {
    std::array<std::array<std::uint8_t, 3>, 256> entries{};
    std::uint8_t readIndex = 0;
    std::uint8_t readComponent = 0;
    std::uint8_t writeIndex = 0;
    std::uint8_t writeComponent = 0;
    std::array<std::uint8_t, 3> pending{};  // components written for writeIndex so far
};

// Attribute controller: text colour 0-15 to DAC entry, and the blink switch.
struct AttributeController {
    std::array<std::uint8_t, 16> palette{};
    bool blinkEnabled = true;
};

// BIOS keyboard queue of two-byte keys (character low, scan code high).
struct Keyboard {
    static constexpr std::size_t kCapacity = 15;  // the BIOS ring buffer's usable size
    std::deque<std::uint16_t> queue;
    std::uint64_t pressCount = 0;  // every key press, modifiers included
};

struct Clock {
    std::uint64_t nowNs = 0;
    std::uint64_t nextRetraceNs = 0;  // start of the next vertical retrace
};

struct Tone {
    int frequencyHz = 0;
    std::uint64_t startNs = 0;
    std::uint64_t endNs = 0;
};

struct Speaker {
    std::deque<Tone> pending;  // queued, not yet sounding
    std::uint64_t busyUntilNs = 0;
    std::deque<Tone> played;  // every tone that has started, for inspection
};

// An OUT instruction as it went onto the I/O bus.
struct PortWrite {
    std::uint16_t port = 0;
    std::uint8_t value = 0;
};

struct Machine {
    Machine();

    Memory memory;
    CrtController crtc;
    Dac dac;
    AttributeController attributes;
    Keyboard keyboard;
    Clock clock;
    Speaker speaker;
    DosFileTable files;
    bool interruptsEnabled = true;
    std::uint8_t consoleAttribute = 0x07;  // console text output's current colours
    Host* host = nullptr;
    std::vector<PortWrite>* portWriteLog =
        nullptr;  // when set, every OUT is appended (bus monitor)
};

// The machine that the platform functions act on.
Machine& machine();
// The current machine, or null when none is set.
Machine* currentMachine();
void setCurrentMachine(Machine* machine);

// Emulated time. Spending time may call the host at vertical retraces.
void spend(std::uint64_t ns);
std::uint64_t now();
// Moves the clock to `ns` if that is later (a host catching up with real time).
void advanceClockTo(Machine& machine, std::uint64_t ns);

// How much emulated time can pass from now before anything outside the
// program can see the machine: the next vertical retrace (the host looks at
// the screen) or the next queued speaker tone. Nothing while a bus monitor
// logs the port writes. Code that would only write registers it overwrites
// again within that time may leave out the writes in between.
std::uint64_t unobservedNsAhead();

// System timer ticks (18.2 a second) since the machine started.
std::uint32_t timerTicks();

// Memory access on the current machine.
std::uint8_t peek8(std::uint16_t segment, std::uint16_t offset);
std::uint16_t peek16(std::uint16_t segment, std::uint16_t offset);
void poke8(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
void poke16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);

// CLI / STI: the interrupt flag. Nothing interrupts the emulation, but code
// that masks interrupts around a wait says so, and tests can see it.
void disableInterrupts();
void enableInterrupts();

}  // namespace pc
