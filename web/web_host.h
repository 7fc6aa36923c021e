#pragma once
// The host for a browser page: presents the emulated screen in the page's
// canvas, feeds it the keys pressed in the page and keeps its clock in step
// with the page's clock. Waits hand control back to the browser (the build
// turns them into promises), so a tab whose reader waits for a key does no
// work until a key, the wait's deadline or a blink change wakes it.
#include <cstdint>
#include <optional>
#include <vector>

#include "pacing/paced_host.h"
#include "pixels/rgba.h"
#include "pixels/text_renderer.h"

namespace web {

class WebHost final : public pacing::PacedHost {
public:
    WebHost();

    void onToneStarted(pc::Machine& machine, int frequencyHz) override;

    // Shows the screen as the program left it, once it has ended.
    void presentFinal(const pc::Machine& machine);

private:
    void serviceInput(pc::Machine& machine) override;
    bool present(const pc::Machine& machine) override;
    void waitForInput(std::optional<std::uint64_t> wakeWallNs) override;
    bool showsBlink() const override { return blinkShown_; }
    std::uint64_t clockNow() const override;
    void sleepTill(std::uint64_t wallNs) override;

    bool blinkShown_ = false;  // the last frame shown has blinking cells
    pixels::TextRenderer renderer_;
    std::vector<pixels::Rgba> picture_;
};

}  // namespace web
