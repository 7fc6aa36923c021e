#include "web/web_host.h"

#include <algorithm>

#include "platform/cell_look.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "web/page_bridge.h"

namespace web {
namespace {

bool anyCellBlinks(const pc::ScreenFrame& frame) {
    return std::any_of(
        frame.cells.begin(), frame.cells.end(),
        [&frame](const pc::ScreenFrame::Cell& cell) { return pc::blinks(frame, cell.attribute); });
}

}  // namespace

WebHost::WebHost() : picture_(std::size_t(pixels::kPictureWidth) * pixels::kPictureHeight) {}

void WebHost::onVerticalRetrace(pc::Machine& machine) {
    startPacing(machine);
    const std::uint64_t sleepNs = pacer_.sleepBefore(machine.clock.nowNs, page::wallNow());
    if (sleepNs > 0) page::sleepUntil(page::wallNow() + sleepNs);
    serviceInput(machine);
    if (page::wallNow() - lastPresentWallNs_ >= kShortestFrameIntervalNs) present(machine);
}

void WebHost::onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) {
    startPacing(machine);
    const std::uint64_t pressesBefore = machine.keyboard.pressCount;
    serviceInput(machine);
    catchUp(machine);
    if (machine.keyboard.pressCount != pressesBefore) return;
    if (deadlineNs && machine.clock.nowNs >= *deadlineNs) return;
    // Work done since the last retrace is shown when the page's clock
    // reaches it, not earlier, so the end of an animation keeps its pace too.
    const std::uint64_t aheadNs = pacer_.sleepBefore(machine.clock.nowNs, page::wallNow());
    if (aheadNs > 0) page::sleepUntil(page::wallNow() + aheadNs);
    present(machine);
    page::waitForInput(wakeTimeFor(machine, deadlineNs));
    serviceInput(machine);
    catchUp(machine);
}

void WebHost::onToneStarted(pc::Machine& /*machine*/, int frequencyHz) { page::beep(frequencyHz); }

void WebHost::presentFinal(const pc::Machine& machine) { present(machine); }

void WebHost::startPacing(const pc::Machine& machine) {
    if (pacing_) return;
    pacer_.rebase(machine.clock.nowNs, page::wallNow());
    pacing_ = true;
}

void WebHost::catchUp(pc::Machine& machine) {
    pc::advanceClockTo(machine, pacer_.emulatedAt(page::wallNow()));
}

void WebHost::serviceInput(pc::Machine& machine) {
    // Time spent hidden is not the program's time: the clock goes on from
    // where it stood when the page was hidden.
    if (page::wasHidden()) pacer_.rebase(machine.clock.nowNs, page::wallNow());
    while (const std::optional<std::uint16_t> key = page::takeKey()) pc::pushKey(*key);
}

void WebHost::present(const pc::Machine& machine) {
    lastPresentWallNs_ = page::wallNow();
    const pc::ScreenFrame frame = pc::captureScreen(machine);
    const pixels::DirtyRect changed =
        renderer_.render(frame, pc::blinkPhaseOn(machine.clock.nowNs), picture_.data());
    blinkShown_ = frame.textMode && anyCellBlinks(frame);
    if (changed.empty()) return;
    page::drawPicture(picture_.data(), changed.x, changed.y, changed.width, changed.height,
                      machine.clock.nowNs);
}

std::optional<std::uint64_t> WebHost::wakeTimeFor(const pc::Machine& machine,
                                                  std::optional<std::uint64_t> deadlineNs) const {
    std::optional<std::uint64_t> wake;
    const auto atLatest = [&wake](std::uint64_t wallNs) {
        wake = wake ? std::min(*wake, wallNs) : wallNs;
    };
    if (deadlineNs) atLatest(pacer_.wallAt(*deadlineNs));
    if (blinkShown_) atLatest(pacer_.wallAt(pc::nextBlinkToggle(machine.clock.nowNs)));
    return wake;
}

}  // namespace web
