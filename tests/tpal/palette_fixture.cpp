/*
 * Implements the palette test helpers: building the distinct palette, loading a table through the
 * DAC ports, computing darkened copies and their SavedPalette form, and turning logged port writes
 * back into darkening levels. PaletteTest points the machine's port-write log at log_ for its own
 * lifetime and resets the library's state on construction and destruction, so no test sees
 * another's capture.
 */
#include "tests/tpal/palette_fixture.h"

#include <algorithm>

#include "platform/bios_data_area.h"
#include "platform/ports.h"
#include "tpal/tpal.h"

namespace tpal_test {

DacTable distinctPalette() {
    DacTable table{};
    for (int i = 0; i < 256; ++i) {
        // Offsets 21 and 42 keep each entry's three components apart: entry 0 is {0, 21, 42},
        // entry 50 is {50, 7, 28}.
        table[std::size_t(i)] = {std::uint8_t(i % 64), std::uint8_t((i + 21) % 64),
                                 std::uint8_t((i + 42) % 64)};
    }
    return table;
}

void loadDac(const DacTable& table) {
    // A single index write of 0, then 768 data writes, with the DAC advancing to the next entry
    // after each blue.
    pc::outPort(pc::kDacWriteIndexPort, 0);
    for (const Entry& entry : table) {
        for (std::uint8_t component : entry) pc::outPort(pc::kDacDataPort, component);
    }
}

DacTable darkened(const DacTable& table, int level) {
    DacTable result = table;
    for (Entry& entry : result) {
        for (std::uint8_t& component : entry)
            component = std::uint8_t(std::max(component - level, 0));
    }
    return result;
}

std::string paletteString(const DacTable& table) {
    std::string bytes = "\x04TPL";
    for (const Entry& entry : table) {
        for (std::uint8_t component : entry) bytes += char(component);
    }
    return bytes;
}

std::vector<Pass> passesIn(const std::vector<pc::PortWrite>& log) {
    std::vector<Pass> passes;
    std::size_t i = 0;
    while (i < log.size()) {
        // A pass must open with read index 0 followed by write index 0, in that order; anything
        // else records one failure and returns the passes found so far.
        const bool selectsEntryZero =
            i + 1 < log.size() && log[i].port == pc::kDacReadIndexPort && log[i].value == 0 &&
            log[i + 1].port == pc::kDacWriteIndexPort && log[i + 1].value == 0;
        if (!selectsEntryZero) {
            ADD_FAILURE() << "OUT " << std::hex << log[i].port << " at " << std::dec << i
                          << " does not start a pass from entry 0";
            return passes;
        }
        i += 2;
        Pass pass;
        while (i < log.size() && log[i].port == pc::kDacDataPort) pass.push_back(log[i++].value);
        EXPECT_EQ(pass.size(), 768u) << "pass " << passes.size();
        passes.push_back(pass);
    }
    return passes;
}

int levelOf(const Pass& pass, const DacTable& table) {
    // The distinct palette makes each level's bytes unique, so the first match is the only one.
    for (int level = 0; level <= kBlack; ++level) {
        const std::string expected = paletteString(darkened(table, level)).substr(4);
        if (pass == Pass(expected.begin(), expected.end())) return level;
    }
    return -1;
}

PaletteTest::PaletteTest(std::uint8_t videoMode) : machine_(videoMode) {
    ResetTPALState();
    // The library state is reset before logging starts, so the reset's own port writes, if any,
    // are not logged.
    machine_.machine().portWriteLog = &log_;
}

PaletteTest::~PaletteTest() {
    // log_ is destroyed before machine_, so the pointer is cleared here to keep the machine from
    // holding it past that point.
    machine_.machine().portWriteLog = nullptr;
    ResetTPALState();
}

void PaletteTest::initialiseWithDistinctPalette() {
    loadDac(palette_);
    InitTPALDriver();
    // Clearing drops the loadDac writes, leaving the log for the routine under test.
    log_.clear();
}

std::vector<int> PaletteTest::takePassLevels() {
    std::vector<int> levels;
    for (const Pass& pass : passesIn(log_)) levels.push_back(levelOf(pass, palette_));
    log_.clear();
    return levels;
}

}  // namespace tpal_test
