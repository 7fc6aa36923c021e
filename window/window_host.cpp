/*
 * Drives an SDL window as the paced host of the emulated PC. open checks for a display a person
 * can see, creates the window, renderer and streaming texture, then installs the ending-signal
 * handlers. present renders each captured screen frame into picture_, uploads only the changed
 * rectangle, and redraws only while stale_ is set. Key presses become BIOS words pushed to the PC
 * keyboard, tones go to the speaker, and waitForInput blocks on SDL events. It keeps any event it
 * receives in waitedEvent_ for serviceInput to handle first.
 */
#include "window/window_host.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "pacing/wall_clock.h"
#include "platform/cell_look.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "window/bios_keys.h"
#include "window/ending_signals.h"

namespace window {
namespace {

// Row stride of the whole picture. Uploads of a sub-rectangle step through picture_ rows of the
// full width.
constexpr int kPitchBytes = pixels::kPictureWidth * int(sizeof(pixels::Rgba));
constexpr std::uint64_t kNsPerMs = 1'000'000;

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value != nullptr && *value != '\0';
}

[[noreturn]] void cannotOpen(const std::string& why) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + why);
}

// SDL falls back on drivers that draw into memory where no display is
// reachable; a window nobody can see is no window. A driver named in
// SDL_VIDEODRIVER is the user's choice and is taken as it is.
void requireDisplay() {
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        cannotOpen("no display (DISPLAY is not set)");
}

bool drawsForAPerson() {
    // This needs SDL_Init first, because the current driver is only known after it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    return isSet("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

bool isModifier(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT: return true;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open() {
    // The program's own handlers remove the screen save files on a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Nearest-neighbour scaling: every dot of the picture stays sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The display check runs before SDL_Init so SDL cannot quietly pick a memory driver. The
    // driver check runs after it.
    requireDisplay();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) cannotOpen(SDL_GetError());
    if (!drawsForAPerson()) cannotOpen("no display");
    SDL_Window* window =
        SDL_CreateWindow("Taravelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                         kDefaultHeight, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) cannotOpen(SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // If the default renderer fails, the software renderer is tried before giving up.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) cannotOpen(SDL_GetError());
    // The picture keeps the monitor's 4:3 in a window of any shape,
    // with black bars where the shapes differ.
    SDL_RenderSetLogicalSize(renderer, kDefaultWidth, kDefaultHeight);
    // The texture holds the 720 x 400 picture. SDL_RenderCopy stretches it to the logical 960 x
    // 720.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                          pixels::kPictureWidth, pixels::kPictureHeight);
    if (texture == nullptr) cannotOpen(SDL_GetError());
    // The handlers are installed only once everything has opened. Any earlier failure throws from
    // cannotOpen, which calls SDL_Quit first.
    installEndingSignalHandlers();
    return std::unique_ptr<WindowHost>(new WindowHost(window, renderer, texture));
}

WindowHost::WindowHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : window_(window),
      renderer_(renderer),
      texture_(texture),
      picture_(std::size_t(pixels::kPictureWidth) * pixels::kPictureHeight),
      speaker_(std::make_unique<SpeakerSound>()) {}

WindowHost::~WindowHost() { finish(); }

void WindowHost::finish() {
    // A second finish, such as the destructor's after an explicit one, does nothing.
    if (window_ == nullptr) return;
    // The speaker goes first: its destructor closes the audio device and subsystem before SDL_Quit
    // ends everything.
    speaker_.reset();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
}

void WindowHost::onToneStarted(pc::Machine& machine, int frequencyHz) {
    // The tone's length comes from the newest entry in the machine's played list. If that list is
    // empty, nothing sounds.
    if (machine.speaker.played.empty()) return;
    const pc::Tone& tone = machine.speaker.played.back();
    speaker_->play(frequencyHz, tone.endNs - tone.startNs);
}

void WindowHost::serviceInput(pc::Machine& /*machine*/) {
    // An event taken by waitForInput is handled before newer ones, so the order of input is kept.
    if (waitedEvent_) {
        const SDL_Event event = *waitedEvent_;
        waitedEvent_.reset();
        handle(event);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        // endAsInterrupted never returns, so there is no fall-through into the next case.
        case SDL_QUIT: finish(); endAsInterrupted();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                finish();
                endAsInterrupted();
            }
            // Shown again, uncovered or resized: the window's contents are gone.
            stale_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The texture's contents may be lost, so the text renderer's remembered state is
            // dropped and the window marked stale.
            textRenderer_.forget();
            stale_ = true;
            break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        default: break;
    }
}

void WindowHost::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    // F11 or Alt+Enter switch full screen, and only on the first press: a held key's repeats would
    // switch it back and forth.
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        if (key.repeat == 0) toggleFullScreen();
        return;
    }
    if (isModifier(code)) {
        // A lone modifier queues no word; only its first press is noted.
        if (key.repeat == 0) pc::noteModifierPress();
        return;
    }
    if (alt) return;  // Alt with a letter is a scan code alone on a PC; the reader uses none
    if (const auto word = biosKeyFor(code, key.keysym.mod)) pc::pushKey(*word);
}

void WindowHost::toggleFullScreen() {
    // Switches between desktop full screen and the window as it was.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    stale_ = true;
}

bool WindowHost::present(const pc::Machine& machine) {
    // After finish there is no window, and present just reports success.
    if (window_ == nullptr) return true;
    const pc::ScreenFrame frame = pc::captureScreen(machine);
    const pixels::DirtyRect dirty =
        textRenderer_.render(frame, pc::blinkPhaseOn(machine.clock.nowNs), picture_.data());
    blinkShown_ = pixels::showsBlink(frame);
    if (!dirty.empty()) {
        const SDL_Rect area{dirty.x, dirty.y, dirty.width, dirty.height};
        // Points at the dirty rectangle's top-left pixel in picture_: x = 9, y = 16 gives 16 × 720
        // + 9 = 11,529.
        const pixels::Rgba* first =
            picture_.data() + std::size_t(dirty.y) * pixels::kPictureWidth + std::size_t(dirty.x);
        SDL_UpdateTexture(texture_, &area, first, kPitchBytes);
        stale_ = true;
    }
    // With no new pixels and nothing lost, the window is left as it is.
    if (!stale_) return true;
    stale_ = false;
    // Clearing to black gives the bars around the 4:3 picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

void WindowHost::waitForInput(std::optional<std::uint64_t> wakeWallNs) {
    // An event is already held, so input is pending and there is nothing to wait for.
    if (waitedEvent_) return;
    SDL_Event event;
    int got = 0;
    if (!wakeWallNs) {
        got = SDL_WaitEvent(&event);
    } else {
        const std::uint64_t now = pacing::wallNow();
        // The wake time has already passed, so there is no wait.
        if (*wakeWallNs <= now) return;
        // Rounded up: waking a little early would only mean waiting again.
        const std::uint64_t ms = (*wakeWallNs - now + kNsPerMs - 1) / kNsPerMs;
        // The wait is capped at 60,000 ms, which keeps the int conversion in range.
        got = SDL_WaitEventTimeout(&event, int(std::min<std::uint64_t>(ms, 60'000)));
    }
    // got is 0 on a timeout or an error, and then no event is kept.
    if (got != 0) waitedEvent_ = event;
}

}  // namespace window
