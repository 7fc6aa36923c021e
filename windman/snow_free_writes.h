#pragma once
// Writes into text video memory that wait for a blanking interval first, so
// the CGA-style adapters show no snow. The two writers hold interrupts off
// over different stretches; both let them in again after the write.
#include <cstdint>

#include "windman/text_adapter.h"

namespace windman {

// Waits for the display to be drawing with interrupts enabled, then masks
// them only for the wait for blanking and the one-byte store.
void writeByteInBlanking(const TextAdapter& adapter, std::uint16_t offset, std::uint8_t value);

// Masks interrupts from before the first status read to after the store of
// character and attribute as one word.
void writeCellInBlanking(const TextAdapter& adapter, std::uint16_t offset, std::uint16_t cell);

}  // namespace windman
