#pragma once
// What the reader asks of the page around it: the keys typed, the page's
// clock, the canvas, and waits that give the browser back its thread. The
// page's side of each call is in web/page.js.
#include <cstdint>
#include <optional>
#include <string>

#include "pixels/rgba.h"

namespace web::page {

// The page's monotonic clock, in nanoseconds.
std::uint64_t wallNow();

// Gives the thread back to the browser until the page's clock reaches
// `wallNs` (at once when it has).
void sleepUntil(std::uint64_t wallNs);

// Gives the thread back until a key arrives, the page is shown again after
// being hidden, or the clock reaches `wakeWallNs`; without it, for as long
// as neither happens. A hidden page waits until it is shown again.
void waitForInput(std::optional<std::uint64_t> wakeWallNs);

// The next key typed in the page, as a BIOS keyboard word; none when every
// key has been taken.
std::optional<std::uint16_t> takeKey();

// Whether the page has been hidden since the last call: the time it spent
// hidden is not the program's time.
bool wasHidden();

// Copies the rectangle (x, y, width, height) of the 720 x 400 `picture` to
// the canvas; the picture is the screen at emulated time `emulatedNs` (the
// page keeps the times of its last frames, for measuring the pace).
void drawPicture(const pixels::Rgba* picture, int x, int y, int width, int height,
                 std::uint64_t emulatedNs);

// A short beep, when the page may make sounds.
void beep(int frequencyHz);

// Notes on the page that the run ended in the runtime's fatal error
// `message` (its report is on the screen).
void noteFatalError(const std::string& message);

// Shows the page's end (the "Read again" button) and waits until it is chosen.
void waitForReadAgain();

}  // namespace web::page
