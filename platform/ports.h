#pragma once
// IN and OUT on the emulated I/O bus: CRT controller, CRT status, VGA DAC.
// Each access costs the time an ISA bus cycle took.
#include <cstdint>

namespace pc {

std::uint8_t inPort(std::uint16_t port);
void outPort(std::uint16_t port, std::uint8_t value);

}  // namespace pc
