/*
 * Turns an SDL key press and the modifiers held into the 16-bit BIOS keyboard word a PC would
 * queue. Navigation, editing and F1–F10 keys, with the keypad's digits and period standing for
 * them and Num Lock never checked, are looked up first. Printable ASCII keys then go through Ctrl,
 * Caps Lock and Shift, in that order.
 */
#include "window/bios_keys.h"

#include <string_view>

#include "platform/key_codes.h"

namespace window {
namespace {

// Keys that queue a word of their own.
std::optional<std::uint16_t> namedKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
        case SDLK_KP_8: return pc::keys::kUp;
        case SDLK_DOWN:
        case SDLK_KP_2: return pc::keys::kDown;
        case SDLK_LEFT:
        case SDLK_KP_4: return pc::keys::kLeft;
        case SDLK_RIGHT:
        case SDLK_KP_6: return pc::keys::kRight;
        case SDLK_HOME:
        case SDLK_KP_7: return pc::keys::kHome;
        case SDLK_END:
        case SDLK_KP_1: return pc::keys::kEnd;
        case SDLK_PAGEUP:
        case SDLK_KP_9: return pc::keys::kPageUp;
        case SDLK_PAGEDOWN:
        case SDLK_KP_3: return pc::keys::kPageDown;
        case SDLK_INSERT:
        case SDLK_KP_0: return pc::keys::kInsert;
        case SDLK_DELETE:
        case SDLK_KP_PERIOD: return pc::keys::kDelete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return pc::keys::kEnter;
        case SDLK_ESCAPE: return pc::keys::kEsc;
        case SDLK_BACKSPACE: return pc::keys::kBackspace;
        case SDLK_TAB: return pc::keys::kTab;
        default: break;
    }
    // F1 to F10 have consecutive SDL key codes, so SDLK_F3 gives functionKey(3). F11 and F12 get
    // nothing.
    if (key >= SDLK_F1 && key <= SDLK_F10) return pc::keys::functionKey(int(key - SDLK_F1) + 1);
    return std::nullopt;
}

// The symbol a US keyboard types for a key other than a letter with Shift held.
char shifted(char character) {
    constexpr std::string_view kPlain = "`1234567890-=[]\\;',./";
    constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";
    // A key's place in kPlain picks its shifted symbol at the same place: '2' sits at index 2, so
    // it gives '@'. Keys not listed come back unchanged.
    const std::size_t at = kPlain.find(character);
    return at == std::string_view::npos ? character : kShifted[at];
}

}  // namespace

std::optional<std::uint16_t> biosKeyFor(SDL_Keycode key, std::uint16_t modifiers) {
    if (const auto named = namedKey(key)) return named;
    // SDL gives printable keys their unshifted ASCII code, with letters in lower case. Anything
    // outside space to '~' and not named above queues nothing.
    if (key < ' ' || key > '~') return std::nullopt;
    char character = char(key);
    if ((modifiers & KMOD_CTRL) != 0) {
        // Ctrl works only with letters, which give codes 1 to 26: Ctrl+C gives 'c' - 'a' + 1 = 3.
        // Ctrl with a digit or symbol queues nothing, and Shift is ignored.
        if (character < 'a' || character > 'z') return std::nullopt;
        return pc::keys::forCharacter(std::uint8_t(character - 'a' + 1));
    }
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    if (character >= 'a' && character <= 'z') {
        // Caps Lock turns Shift's meaning round for letters only.
        if (shift != ((modifiers & KMOD_CAPS) != 0)) character = char(character - 'a' + 'A');
    } else if (shift) {
        character = shifted(character);
    }
    return pc::keys::forCharacter(std::uint8_t(character));
}

}  // namespace window
