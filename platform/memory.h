#pragma once
// 1 MiB of real-mode memory addressed as segment:offset. Every address wraps
// at 1 MiB, so no segment:offset pair can reach outside the array.
#include <array>
#include <cstdint>

namespace pc {

struct Memory {
    static constexpr std::uint32_t kSize = 1u << 20;

    std::array<std::uint8_t, kSize> bytes{};

    static std::uint32_t linear(std::uint16_t segment, std::uint16_t offset) {
        return ((std::uint32_t(segment) << 4) + offset) & (kSize - 1);
    }
    std::uint8_t read8(std::uint16_t segment, std::uint16_t offset) const {
        return bytes[linear(segment, offset)];
    }
    void write8(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
        bytes[linear(segment, offset)] = value;
    }
    // A word's two bytes wrap within the segment, as on the 8086.
    std::uint16_t read16(std::uint16_t segment, std::uint16_t offset) const {
        return std::uint16_t(read8(segment, offset) |
                             (read8(segment, std::uint16_t(offset + 1)) << 8));
    }
    void write16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
        write8(segment, offset, std::uint8_t(value & 0xFF));
        write8(segment, std::uint16_t(offset + 1), std::uint8_t(value >> 8));
    }
};

}  // namespace pc
