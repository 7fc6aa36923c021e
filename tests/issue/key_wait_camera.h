#pragma once
// A test host that photographs the screen each time the program waits for a
// key, so a test can see every screen a scripted journey passed through.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "virtual_host/test_host.h"

namespace reading_tests {

struct ScreenShot {
    std::vector<std::uint8_t> bytes;  // page 0 of colour text memory

    std::uint8_t charAt(int row, int column) const {
        return bytes[std::size_t(((row - 1) * 80 + column - 1) * 2)];
    }
    std::uint8_t attrAt(int row, int column) const {
        return bytes[std::size_t(((row - 1) * 80 + column - 1) * 2 + 1)];
    }
    std::string rowText(int row, int firstColumn = 1, int lastColumn = 80) const {
        std::string text;
        for (int c = firstColumn; c <= lastColumn; ++c) text += static_cast<char>(charAt(row, c));
        return text;
    }
};

class KeyWaitCamera : public testing_host::TestHost {
public:
    // Takes over as the machine's host.
    explicit KeyWaitCamera(pc::Machine& machine) { machine.host = this; }

    std::vector<ScreenShot> shots;
    // Called at each wait before the photograph, with the wait's number
    // counted from 0: a test can change the screen behind the program's back.
    std::function<void(pc::Machine&, std::size_t)> beforeShot;

    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) override {
        if (beforeShot) beforeShot(machine, shots.size());
        ScreenShot shot;
        shot.bytes.resize(4000);
        for (std::uint16_t i = 0; i < 4000; ++i)
            shot.bytes[i] = machine.memory.read8(pc::kColourTextSegment, i);
        shots.push_back(std::move(shot));
        TestHost::onKeyboardIdle(machine, deadlineNs);
    }
};

// Lines joined with CR LF, each line ended.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace reading_tests
