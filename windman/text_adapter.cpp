#include "windman/text_adapter.h"

#include "platform/bios_data_area.h"
#include "platform/machine.h"

namespace windman {

namespace {

// Only the low byte of the port word decides: 3B4h is the monochrome
// controller, anything else is taken for colour.
constexpr std::uint8_t kMonoCrtPortLowByte = 0xB4;

}  // namespace

TextAdapter currentTextAdapter() {
    const std::uint16_t crtPort = pc::peek16(pc::bda::kSegment, pc::bda::kCrtPort);
    TextAdapter adapter;
    adapter.monochrome = (crtPort & 0xFF) == kMonoCrtPortLowByte;
    adapter.segment = adapter.monochrome ? pc::kMonoTextSegment : pc::kColourTextSegment;
    adapter.statusPort = std::uint16_t(crtPort + pc::kCrtStatusOffset);
    return adapter;
}

}  // namespace windman
