/*
 * Drives the VGA DAC ports, always starting from entry 0; the DAC moves to the next entry after
 * every third data byte.
 */
#include "tpal/palette_ports.h"

#include <algorithm>
#include <cstdint>

#include "platform/bios_data_area.h"
#include "platform/ports.h"

namespace tpal {

void selectFirstDacEntry() {
    pc::outPort(pc::kDacReadIndexPort, 0);
    pc::outPort(pc::kDacWriteIndexPort, 0);
}

std::string readDacWithMark() {
    std::string palette = kPaletteMark;
    pc::outPort(pc::kDacReadIndexPort, 0);
    for (std::size_t i = 0; i < kDacBytes; ++i) palette += char(pc::inPort(pc::kDacDataPort));
    return palette;
}

void writePalettePass(const std::string& palette, int level) {
    selectFirstDacEntry();
    for (std::size_t i = kMarkBytes; i < palette.size(); ++i) {
        const int component = static_cast<unsigned char>(palette[i]);
        // Each component is lowered and floored at 0: a component of 40 at level 50 is written as
        // 0.
        pc::outPort(pc::kDacDataPort, std::uint8_t(std::max(component - level, 0)));
    }
}

}  // namespace tpal
