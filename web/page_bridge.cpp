// The reader's side of the calls between it and the page (web/page.js keeps
// the page's side: the key queue, the canvas and the waits).
#include "web/page_bridge.h"

#include <emscripten.h>

#include "platform/key_codes.h"

namespace {

// Typed characters come from the page with this bit set, the character in
// the low byte; other keys come as their BIOS keyboard words.
constexpr int kCharacterFlag = 0x10000;

// clang-format off
EM_JS(double, js_now_ms, (), { return performance.now(); });
EM_ASYNC_JS(void, js_sleep_ms, (double ms), { await Module.taravelle.sleep(ms); });
EM_ASYNC_JS(void, js_wait_for_input, (double ms), { await Module.taravelle.waitForInput(ms); });
EM_JS(int, js_take_key, (), { return Module.taravelle.takeKey(); });
EM_JS(int, js_was_hidden, (), { return Module.taravelle.takeHidden() ? 1 : 0; });
EM_JS(void, js_draw_picture,
      (const void* picture, int x, int y, int width, int height, double emulatedMs),
      { Module.taravelle.draw(picture, x, y, width, height, emulatedMs); });
EM_JS(void, js_beep, (int frequency), { Module.taravelle.beep(frequency); });
EM_JS(void, js_note_fatal_error, (const char* message), {
    document.body.dataset.fatal = UTF8ToString(message);
});
EM_ASYNC_JS(void, js_wait_for_read_again, (), { await Module.taravelle.waitForReadAgain(); });
// clang-format on

constexpr double kNsPerMs = 1'000'000.0;

}  // namespace

namespace web::page {

std::uint64_t wallNow() { return std::uint64_t(js_now_ms() * kNsPerMs); }

void sleepUntil(std::uint64_t wallNs) {
    const std::uint64_t now = wallNow();
    if (wallNs > now) js_sleep_ms(double(wallNs - now) / kNsPerMs);
}

void waitForInput(std::optional<std::uint64_t> wakeWallNs) {
    double ms = -1;  // no time limit
    if (wakeWallNs) {
        const std::uint64_t now = wallNow();
        ms = *wakeWallNs > now ? double(*wakeWallNs - now) / kNsPerMs : 0;
    }
    js_wait_for_input(ms);
}

std::optional<std::uint16_t> takeKey() {
    const int key = js_take_key();
    if (key < 0) return std::nullopt;
    if ((key & kCharacterFlag) != 0) return pc::keys::forCharacter(std::uint8_t(key & 0xFF));
    return std::uint16_t(key & 0xFFFF);
}

bool wasHidden() { return js_was_hidden() != 0; }

void drawPicture(const pixels::Rgba* picture, int x, int y, int width, int height,
                 std::uint64_t emulatedNs) {
    js_draw_picture(picture, x, y, width, height, double(emulatedNs) / kNsPerMs);
}

void beep(int frequencyHz) { js_beep(frequencyHz); }

void noteFatalError(const std::string& message) { js_note_fatal_error(message.c_str()); }

void waitForReadAgain() { js_wait_for_read_again(); }

}  // namespace web::page
