#pragma once
// Named offsets of the BIOS data area (segment 0040h), kept in emulated
// memory as the real BIOS keeps it, so a program reading 0040:xxxx sees what
// it would on the metal.
#include <cstdint>

namespace pc::bda {

constexpr std::uint16_t kSegment = 0x0040;

constexpr std::uint16_t kVideoMode = 0x49;        // byte: current video mode
constexpr std::uint16_t kColumns = 0x4A;          // word: text columns
constexpr std::uint16_t kPageSize = 0x4C;         // word: bytes per video page
constexpr std::uint16_t kPageStart = 0x4E;        // word: offset of the active page
constexpr std::uint16_t kCursorPositions = 0x50;  // 8 words: column low, row high, per page
constexpr std::uint16_t kCursorShape = 0x60;      // word: end line low, start line high
constexpr std::uint16_t kActivePage = 0x62;       // byte: active display page
constexpr std::uint16_t kCrtPort = 0x63;          // word: CRT controller index port
constexpr std::uint16_t kTimerTicks = 0x6C;       // dword: ticks since midnight
constexpr std::uint16_t kRowsMinusOne = 0x84;     // byte: text rows - 1

}  // namespace pc::bda

namespace pc {

// Segments of text video memory.
constexpr std::uint16_t kColourTextSegment = 0xB800;
constexpr std::uint16_t kMonoTextSegment = 0xB000;

// I/O ports.
constexpr std::uint16_t kColourCrtPort = 0x3D4;
constexpr std::uint16_t kMonoCrtPort = 0x3B4;
constexpr std::uint16_t kCrtStatusOffset = 6;  // status port = CRT port + 6
constexpr std::uint16_t kDacReadIndexPort = 0x3C7;
constexpr std::uint16_t kDacWriteIndexPort = 0x3C8;
constexpr std::uint16_t kDacDataPort = 0x3C9;

// CRT status port bits.
constexpr std::uint8_t kStatusBlanking = 0x01;  // horizontal or vertical blanking
constexpr std::uint8_t kStatusVerticalRetrace = 0x08;

}  // namespace pc
