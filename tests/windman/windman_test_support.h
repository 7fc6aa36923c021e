#pragma once
// Shared pieces of the window manager's tests: a machine with a patterned
// screen, cell access on any adapter and page, and clock positions within
// the display frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/timing.h"
#include "virtual_host/test_host.h"

namespace windman_test {

struct Cell {
    std::uint8_t character;
    std::uint8_t attribute;
    bool operator==(const Cell&) const = default;
};

// A cell of 80-column text memory, 1-based, on any segment and page.
inline Cell cellAt(int row, int column, std::uint16_t segment = pc::kColourTextSegment,
                   int page = 0) {
    const auto offset = std::uint16_t(page * 4096 + ((row - 1) * 80 + column - 1) * 2);
    return {pc::peek8(segment, offset), pc::peek8(segment, std::uint16_t(offset + 1))};
}

// Every cell of page 0 shows its own character and attribute, so a stray
// write anywhere is seen.
inline Cell patternCell(int row, int column) {
    return {std::uint8_t('A' + (row * 7 + column) % 26),
            std::uint8_t(0x10 + (row + column) % 0x60)};
}

inline void fillPattern(std::uint16_t segment = pc::kColourTextSegment) {
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const Cell cell = patternCell(row, column);
            const auto offset = std::uint16_t(((row - 1) * 80 + column - 1) * 2);
            pc::poke16(segment, offset, std::uint16_t(cell.character | (cell.attribute << 8)));
        }
    }
}

// The whole emulated memory, to show that nothing outside an expected area
// changed.
inline std::vector<std::uint8_t> memoryImage() {
    const auto& bytes = pc::machine().memory.bytes;
    return {bytes.begin(), bytes.end()};
}

// Linear addresses in the image that differ between two memory images.
inline std::vector<std::uint32_t> changedAddresses(const std::vector<std::uint8_t>& before,
                                                   const std::vector<std::uint8_t>& after) {
    std::vector<std::uint32_t> changed;
    for (std::uint32_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) changed.push_back(i);
    }
    return changed;
}

// Moves the clock to `ns` into the next display frame: line 0 begins at 0,
// the visible lines end at line 400, the vertical retrace starts at line 412.
inline void moveToFramePosition(std::uint64_t ns) {
    pc::Machine& m = pc::machine();
    const std::uint64_t frameStart =
        m.clock.nowNs - m.clock.nowNs % pc::timing::kFrameNs + pc::timing::kFrameNs;
    pc::advanceClockTo(m, frameStart + ns);
}

// A moment in the middle of a scan line's drawn part, half way down.
constexpr std::uint64_t kMidFrameDrawing = 200 * pc::timing::kLineNs + 1'000;
// A moment in the vertical blanking interval shortly before the retrace.
constexpr std::uint64_t kBeforeVerticalRetrace = 405 * pc::timing::kLineNs;

// What the CRT status port says now (reading it costs one port access).
inline bool displayIsBlanking(std::uint16_t statusPort = pc::kColourCrtPort +
                                                         pc::kCrtStatusOffset) {
    return (pc::inPort(statusPort) & pc::kStatusBlanking) != 0;
}

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& param) const {
        std::string name = param.param.name;
        for (char& ch : name) {
            if (ch == ' ' || ch == '-') ch = '_';
        }
        return name;
    }
};

}  // namespace windman_test
