#pragma once
// BIOS keyboard words: the scan code in the high byte, the character in the
// low byte (0 for extended keys such as the arrows).
#include <cstdint>

namespace pc::keys {

constexpr std::uint16_t kUp = 0x4800;
constexpr std::uint16_t kDown = 0x5000;
constexpr std::uint16_t kLeft = 0x4B00;
constexpr std::uint16_t kRight = 0x4D00;
constexpr std::uint16_t kHome = 0x4700;
constexpr std::uint16_t kEnd = 0x4F00;
constexpr std::uint16_t kPageUp = 0x4900;
constexpr std::uint16_t kPageDown = 0x5100;
constexpr std::uint16_t kInsert = 0x5200;
constexpr std::uint16_t kDelete = 0x5300;
constexpr std::uint16_t kEnter = 0x1C0D;
constexpr std::uint16_t kEsc = 0x011B;
constexpr std::uint16_t kBackspace = 0x0E08;
constexpr std::uint16_t kTab = 0x0F09;
constexpr std::uint16_t kSpace = 0x3920;

// F1-F10 (n from 1 to 10).
constexpr std::uint16_t functionKey(int n) { return std::uint16_t((0x3A + n) << 8); }

// The one code a menu reduces a key to (its last byte: the character of an
// ordinary key, the scan code of an extended one), for the keys the menus
// act on. The capital letters H and P therefore act as Up and Down.
namespace code {
constexpr int kUp = 72;
constexpr int kDown = 80;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
}  // namespace code

// The word that the BIOS queues for a printable or control character typed on
// a US keyboard: its scan code and the character.
std::uint16_t forCharacter(std::uint8_t character);

}  // namespace pc::keys
