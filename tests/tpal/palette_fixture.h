#pragma once
// A machine whose DAC holds a palette in which every component value 0-63
// occurs, so that every darkening level 0-63 writes different bytes, and a
// monitor of the OUTs the library puts on the bus.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "virtual_host/test_host.h"

namespace tpal_test {

using Entry = std::array<std::uint8_t, 3>;
using DacTable = std::array<Entry, 256>;

// A pass at this level shows every component of the fixture palette as 0,
// so a black-out reads as this level too.
constexpr int kBlack = 63;

// Entry i: red i, green i + 21, blue i + 42, each modulo 64.
DacTable distinctPalette();
// Writes a whole table through ports 3C8h and 3C9h.
void loadDac(const DacTable& table);
// The table with every component lowered by `level`, no lower than 0.
DacTable darkened(const DacTable& table, int level);
// 04h "TPL" and the 768 bytes of the table: what SavedPalette holds for it.
std::string paletteString(const DacTable& table);

// One pass over the DAC as seen on the bus: the 3C9h writes after a write
// of 0 to 3C7h and of 0 to 3C8h.
using Pass = std::vector<std::uint8_t>;
// Splits logged OUTs into passes; a failure is recorded when the log holds
// anything else or a pass does not cover all 768 components.
std::vector<Pass> passesIn(const std::vector<pc::PortWrite>& log);
// The level at which `pass` darkens `table`, or -1 when it matches none.
int levelOf(const Pass& pass, const DacTable& table);

class PaletteTest : public ::testing::Test {
protected:
    explicit PaletteTest(std::uint8_t videoMode = 3);
    ~PaletteTest() override;

    // Loads the distinct palette into the DAC and captures it.
    void initialiseWithDistinctPalette();
    // The levels of the passes logged since the last call, then clears the log.
    std::vector<int> takePassLevels();

    testing_host::TestMachine machine_;
    std::vector<pc::PortWrite> log_;
    DacTable palette_ = distinctPalette();
};

}  // namespace tpal_test
