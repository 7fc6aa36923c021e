/*
 * Each writer waits for any blanking in progress to end and then for the next one to start, so the
 * store lands early in a fresh interval.
 */
#include "windman/snow_free_writes.h"

#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/status_wait.h"

namespace windman {

namespace {

void waitWhileBlanking(const TextAdapter& adapter) {
    pc::waitForStatus(adapter.statusPort, pc::kStatusBlanking, false);
}

void waitForBlanking(const TextAdapter& adapter) {
    pc::waitForStatus(adapter.statusPort, pc::kStatusBlanking, true);
}

}  // namespace

void writeByteInBlanking(const TextAdapter& adapter, std::uint16_t offset, std::uint8_t value) {
    waitWhileBlanking(adapter);
    pc::disableInterrupts();
    waitForBlanking(adapter);
    pc::poke8(adapter.segment, offset, value);
    pc::enableInterrupts();
}

void writeCellInBlanking(const TextAdapter& adapter, std::uint16_t offset, std::uint16_t cell) {
    // Here interrupts are masked before both waits, so nothing can delay the store once blanking
    // is seen.
    pc::disableInterrupts();
    waitWhileBlanking(adapter);
    waitForBlanking(adapter);
    pc::poke16(adapter.segment, offset, cell);
    pc::enableInterrupts();
}

}  // namespace windman
