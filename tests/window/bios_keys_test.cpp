// Keys pressed in the window, as the BIOS words a PC would queue for them.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "window/bios_keys.h"

namespace {

using window::biosKeyFor;

// Each expected word holds the key's scan code in the high byte and its character in the low byte,
// or 0 for keys with no character. For example, h gives 0x2368, and shift keeps scan code 0x23
// while the low byte becomes 0x48.
TEST(BiosKeys, KeysTheReaderAndItsViewersUse) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        std::uint16_t modifiers;
        std::uint16_t word;
    };
    // For letters, shift and caps lock cancel out, so shift with caps lock gives the small letter.
    // Caps lock alone leaves digits unchanged, and keypad 8 gives the same word as up.
    const Case cases[] = {
        {"up", SDLK_UP, KMOD_NONE, 0x4800},
        {"down", SDLK_DOWN, KMOD_NONE, 0x5000},
        {"left", SDLK_LEFT, KMOD_NONE, 0x4B00},
        {"right", SDLK_RIGHT, KMOD_NONE, 0x4D00},
        {"keypad up", SDLK_KP_8, KMOD_NONE, 0x4800},
        {"enter", SDLK_RETURN, KMOD_NONE, 0x1C0D},
        {"keypad enter", SDLK_KP_ENTER, KMOD_NONE, 0x1C0D},
        {"esc", SDLK_ESCAPE, KMOD_NONE, 0x011B},
        {"home", SDLK_HOME, KMOD_NONE, 0x4700},
        {"end", SDLK_END, KMOD_NONE, 0x4F00},
        {"page up", SDLK_PAGEUP, KMOD_NONE, 0x4900},
        {"page down", SDLK_PAGEDOWN, KMOD_NONE, 0x5100},
        {"backspace", SDLK_BACKSPACE, KMOD_NONE, 0x0E08},
        {"tab", SDLK_TAB, KMOD_NONE, 0x0F09},
        {"F1", SDLK_F1, KMOD_NONE, 0x3B00},
        {"F10", SDLK_F10, KMOD_NONE, 0x4400},
        {"letter", SDLK_h, KMOD_NONE, 0x2368},
        {"capital with shift", SDLK_h, KMOD_LSHIFT, 0x2348},  // H: Up in the menus
        {"capital with caps lock", SDLK_p, KMOD_CAPS, 0x1950},
        {"small with shift and caps lock", SDLK_p, KMOD_RSHIFT | KMOD_CAPS, 0x1970},
        {"digit", SDLK_1, KMOD_NONE, 0x0231},
        {"shifted digit", SDLK_1, KMOD_LSHIFT, 0x0221},
        {"caps lock leaves digits", SDLK_1, KMOD_CAPS, 0x0231},
        {"space", SDLK_SPACE, KMOD_NONE, 0x3920},
        {"control letter", SDLK_c, KMOD_LCTRL, 0x2E03},
    };
    for (const Case& c : cases) {
        const auto word = biosKeyFor(c.key, c.modifiers);
        // ASSERT stops the test at the first missing word, so *word is never read from an empty
        // optional.
        ASSERT_TRUE(word.has_value()) << c.name;
        EXPECT_EQ(*word, c.word) << c.name;
    }
}

// Modifier keys on their own, F11, F12 and print screen give no word, and neither does control
// with a digit.
TEST(BiosKeys, KeysThePcNeverSeesGiveNothing) {
    for (const SDL_Keycode key : {SDLK_LSHIFT, SDLK_RCTRL, SDLK_F11, SDLK_F12, SDLK_PRINTSCREEN})
        EXPECT_FALSE(biosKeyFor(key, KMOD_NONE).has_value()) << key;
    EXPECT_FALSE(biosKeyFor(SDLK_1, KMOD_LCTRL).has_value());
}

}  // namespace
