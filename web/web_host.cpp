/*
 * Connects the paced host's hooks to the page bridge: keys the page has queued are pushed into the
 * emulated keyboard, each frame is rendered into the host's own picture buffer and only its
 * changed rectangle is sent to the canvas, tones become page beeps, and the clock and sleeps are
 * the page's.
 */
#include "web/web_host.h"

#include "platform/cell_look.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "web/page_bridge.h"

namespace web {

WebHost::WebHost() : picture_(std::size_t(pixels::kPictureWidth) * pixels::kPictureHeight) {}

void WebHost::onToneStarted(pc::Machine& /*machine*/, int frequencyHz) { page::beep(frequencyHz); }

void WebHost::presentFinal(const pc::Machine& machine) { presentNow(machine); }

void WebHost::serviceInput(pc::Machine& machine) {
    // Time spent hidden is not the program's time: the clock goes on from
    // where it stood when the page was hidden.
    if (page::wasHidden()) restartPacing(machine);
    while (const std::optional<std::uint16_t> key = page::takeKey()) pc::pushKey(*key);
}

// Returns true for every frame; an unchanged frame sends nothing to the page, but blinkShown_ is
// updated either way so showsBlink reflects the latest screen.
bool WebHost::present(const pc::Machine& machine) {
    const pc::ScreenFrame frame = pc::captureScreen(machine);
    const pixels::DirtyRect changed =
        renderer_.render(frame, pc::blinkPhaseOn(machine.clock.nowNs), picture_.data());
    blinkShown_ = pixels::showsBlink(frame);
    if (!changed.empty()) {
        page::drawPicture(picture_.data(), changed.x, changed.y, changed.width, changed.height,
                          machine.clock.nowNs);
    }
    return true;
}

void WebHost::waitForInput(std::optional<std::uint64_t> wakeWallNs) {
    page::waitForInput(wakeWallNs);
}

std::uint64_t WebHost::clockNow() const { return page::wallNow(); }

void WebHost::sleepTill(std::uint64_t wallNs) { page::sleepUntil(wallNs); }

}  // namespace web
