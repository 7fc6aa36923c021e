/*
 * Keeps the BIOS key queue in the machine and serves the program's polls and waits on it. Every
 * press raises pressCount, even when a full queue drops the key, so waitForKeyPressOrTimeout sees
 * presses that pollKey never returns. An empty poll spends emulated time, and waits hand control
 * to the host, which pushes keys or advances the clock.
 */
#include "platform/keyboard.h"

#include <stdexcept>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace pc {

namespace {

Host& hostOf(Machine& m) {
    if (m.host == nullptr) throw std::logic_error("keyboard wait without a host");
    return *m.host;
}

}  // namespace

void pushKey(std::uint16_t biosKey) {
    Keyboard& keyboard = machine().keyboard;
    ++keyboard.pressCount;
    if (keyboard.queue.size() < Keyboard::kCapacity) keyboard.queue.push_back(biosKey);
}

void noteModifierPress() { ++machine().keyboard.pressCount; }

std::string pollKey() {
    Keyboard& keyboard = machine().keyboard;
    if (keyboard.queue.empty()) {
        spend(timing::kEmptyKeyPollNs);
        return {};
    }
    std::uint16_t key = keyboard.queue.front();
    keyboard.queue.pop_front();
    char character = char(key & 0xFF);
    // An extended key becomes a zero byte then its scan code. For kUp (0x4800) that is "\0" and
    // 0x48, which reduceKey turns into 72, code::kUp.
    if (character == 0) return std::string{'\0', char(key >> 8)};
    return std::string(1, character);
}

std::string waitForKey() {
    Machine& m = machine();
    for (;;) {
        std::string key = pollKey();
        if (!key.empty()) return key;
        hostOf(m).onKeyboardIdle(m, std::nullopt);
    }
}

int reduceKey(const std::string& key) {
    return key.empty() ? 0 : static_cast<unsigned char>(key.back());
}

void waitForKeyPressOrTimeout(std::uint64_t timeoutNs) {
    Machine& m = machine();
    const std::uint64_t pressesBefore = m.keyboard.pressCount;
    const std::uint64_t deadline = m.clock.nowNs + timeoutNs;
    // The press count, not the queue, is compared, so a key already queued before the call does
    // not end the wait.
    while (m.keyboard.pressCount == pressesBefore && m.clock.nowNs < deadline) {
        hostOf(m).onKeyboardIdle(m, deadline);
        // Each turn also spends an empty poll's time, as pollKey does.
        spend(timing::kEmptyKeyPollNs);
    }
}

void flushKeyboard() { machine().keyboard.queue.clear(); }

}  // namespace pc
