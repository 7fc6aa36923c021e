#pragma once
// The host for a browser page: presents the emulated screen in the page's
// canvas, feeds it the keys pressed in the page and keeps its clock in step
// with the page's clock. Waits hand control back to the browser (the build
// turns them into promises), so a tab whose reader waits for a key does no
// work until a key, the wait's deadline or a blink change wakes it.
#include <cstdint>
#include <optional>
#include <vector>

#include "pacing/real_time_pacer.h"
#include "pixels/rgba.h"
#include "pixels/text_renderer.h"
#include "platform/host.h"
#include "platform/screen_frame.h"

namespace web {

class WebHost final : public pc::Host {
public:
    // Frames are presented at most this often (the VGA's own rate is 70 a second).
    static constexpr std::uint64_t kShortestFrameIntervalNs = 13'000'000;

    WebHost();

    void onVerticalRetrace(pc::Machine& machine) override;
    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) override;
    void onToneStarted(pc::Machine& machine, int frequencyHz) override;

    // Shows the screen as the program left it, once it has ended.
    void presentFinal(const pc::Machine& machine);

private:
    void startPacing(const pc::Machine& machine);
    void catchUp(pc::Machine& machine);
    void serviceInput(pc::Machine& machine);
    void present(const pc::Machine& machine);
    std::optional<std::uint64_t> wakeTimeFor(const pc::Machine& machine,
                                             std::optional<std::uint64_t> deadlineNs) const;

    pacing::RealTimePacer pacer_;
    bool pacing_ = false;  // the pacer has been given its base
    std::uint64_t lastPresentWallNs_ = 0;
    bool blinkShown_ = false;  // the last frame shown has blinking cells
    pixels::TextRenderer renderer_;
    std::vector<pixels::Rgba> picture_;
};

}  // namespace web
