#include <gtest/gtest.h>

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "virtual_host/test_host.h"

namespace {

// Loading a palette file leaves entry 255 half written (red and green only);
// the capture that follows selects entry 0 for reading. The DAC has one
// red-green-blue sequencer, so that selection drops the half-written entry
// and later data writes start a fresh entry instead of completing it.
TEST(DacSequencer, SelectingAnEntryToReadDropsAHalfWrittenEntry) {
    testing_host::TestMachine t;
    const auto before = t.machine().dac.entries[255];
    pc::outPort(pc::kDacWriteIndexPort, 255);
    pc::outPort(pc::kDacDataPort, 1);
    pc::outPort(pc::kDacDataPort, 2);
    pc::outPort(pc::kDacReadIndexPort, 0);
    pc::outPort(pc::kDacDataPort, 3);
    EXPECT_EQ(t.machine().dac.entries[255], before);
    pc::outPort(pc::kDacDataPort, 4);
    pc::outPort(pc::kDacDataPort, 5);
    EXPECT_EQ(t.machine().dac.entries[255], (std::array<std::uint8_t, 3>{3, 4, 5}));
}

TEST(DacSequencer, SelectingAnEntryToWriteRestartsAReadAtRed) {
    testing_host::TestMachine t;
    pc::outPort(pc::kDacReadIndexPort, 7);
    pc::inPort(pc::kDacDataPort);
    pc::outPort(pc::kDacWriteIndexPort, 0);
    EXPECT_EQ(pc::inPort(pc::kDacDataPort), t.machine().dac.entries[7][0]);
}

}  // namespace
