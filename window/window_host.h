#pragma once
// The host for a window on the desktop: shows the VGA's 720 x 400 picture
// of the emulated screen at a 4:3 aspect, as the monitor did, feeds it the
// keys pressed in the window, sounds the speaker, and keeps its clock in
// step with real time.
//
//   auto host = window::WindowHost::open();   // opens the window
//   machine.host = host.get();
//   ... run the program ...
//   host->finish();                            // closes the window
//
// Closing the window ends the program as Ctrl-C does in a terminal.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "pacing/paced_host.h"
#include "pixels/text_renderer.h"
#include "window/speaker_sound.h"

namespace window {

// The window's size when it opens: the 720 x 400 picture at 4:3.
inline constexpr int kDefaultWidth = 960;
inline constexpr int kDefaultHeight = 720;

class WindowHost final : public pacing::PacedHost {
public:
    // Throws std::runtime_error with a one-line message for the user when no
    // window can be opened (no display).
    static std::unique_ptr<WindowHost> open();

    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // After the program has ended: closes the window.
    void finish();

    void onToneStarted(pc::Machine& machine, int frequencyHz) override;

private:
    WindowHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);

    void serviceInput(pc::Machine& machine) override;
    bool present(const pc::Machine& machine) override;
    void waitForInput(std::optional<std::uint64_t> wakeWallNs) override;
    bool showsBlink() const override { return blinkShown_; }

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void toggleFullScreen();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    pixels::TextRenderer textRenderer_;
    std::vector<pixels::Rgba> picture_;
    std::unique_ptr<SpeakerSound> speaker_;  // closed before the video side
    std::optional<SDL_Event> waitedEvent_;   // taken by a wait, handled with the others
    bool blinkShown_ = false;                // the picture shown has blinking cells
    bool stale_ = true;                      // the window needs the picture drawn again
};

}  // namespace window
