#pragma once
// The BIOS keyboard word that a PC would queue for a key pressed in the
// window, by the key's SDL key code and the modifiers held: the keys of a
// US keyboard, with Shift for capitals and the shifted symbols and Ctrl for
// control characters.
#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

namespace window {

// Nothing for a key the PC program never sees (a lone modifier, or a key the
// window uses itself).
std::optional<std::uint16_t> biosKeyFor(SDL_Keycode key, std::uint16_t modifiers);

}  // namespace window
