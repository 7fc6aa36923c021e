/*
 * Runs the reader in this process against hosts that replace the terminal, turning each emulated
 * screen into the text the terminal host would show. FrameRecorder keeps a frame whenever that
 * text changes at a vertical retrace or a key wait. It moves the clock through timed waits and
 * presses the given keys at untimed ones, and it throws Stop when the keys run out, which
 * runEmulated catches. ScreenCollector gathers the distinct screens the title's curtain wipe
 * shows.
 */
#include "bench/emulated_frames.h"

#include <memory>
#include <optional>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/timing.h"
#include "platform/video_bios.h"
#include "reader/run_reader.h"
#include "screen/screen_effects.h"
#include "screen/screen_images.h"
#include "screen/stored_images.h"
#include "term/cp437_glyphs.h"
#include "term/shown_cell.h"
#include "term/utf8.h"

namespace bench {

namespace {

// An empty type used only to unwind out of the reader; catching it by type lets any other
// exception still pass through.
struct Stop {};

// Collects the screen at every vertical retrace.
class ScreenCollector : public pc::Host {
public:
    std::set<std::string> screens;
    void onVerticalRetrace(pc::Machine& machine) override {
        // The set keeps each distinct screen once, however many retraces show it.
        screens.insert(screenText(pc::captureScreen(machine)));
    }
    void onToneStarted(pc::Machine&, int) override {}
    void onKeyboardIdle(pc::Machine&, std::optional<std::uint64_t>) override { throw Stop{}; }
};

class FrameRecorder : public pc::Host {
public:
    FrameRecorder(std::vector<std::uint16_t> keys, EmulatedRun& run)
        : keys_(std::move(keys)), run_(run) {}

    void onVerticalRetrace(pc::Machine& machine) override { record(machine); }
    void onToneStarted(pc::Machine&, int) override {}
    // A deadline means a timed pause: the clock jumps to it and the reader carries on with no key.
    // Without one, the wait time is logged and the next key is pushed, or the run stops once every
    // key has been used.
    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) override {
        record(machine);
        if (deadlineNs) {
            pc::advanceClockTo(machine, *deadlineNs);
            return;
        }
        run_.waitNs.push_back(machine.clock.nowNs);
        if (next_ == keys_.size()) throw Stop{};
        pc::pushKey(keys_[next_++]);
    }

private:
    // Only changes are kept: a retrace or wait showing the same text as the last frame adds
    // nothing, so each frame's time is when that screen first appeared.
    void record(const pc::Machine& machine) {
        std::string text = screenText(pc::captureScreen(machine));
        if (!run_.frames.empty() && run_.frames.back().text == text) return;
        run_.frames.push_back({machine.clock.nowNs, std::move(text)});
    }

    std::vector<std::uint16_t> keys_;
    std::size_t next_ = 0;
    EmulatedRun& run_;
};

}  // namespace

std::string screenText(const pc::ScreenFrame& frame) {
    std::string text;
    for (int row = 0; row < pc::ScreenFrame::kRows; ++row) {
        if (row > 0) text += '\n';
        for (int column = 0; column < pc::ScreenFrame::kColumns; ++column) {
            // As the terminal is told to show it: a glyph in its background
            // colour is sent as a blank.
            const term::ShownCell shown =
                term::shownCell(frame, frame.at(row, column), term::ColourTier::TrueColour, true);
            // UTF-8 text, so these frames can be set beside those replayFrames reads back from
            // libvterm.
            term::appendUtf8(text, term::cp437CodePoint(shown.character));
        }
    }
    return text;
}

std::set<std::string> curtainScreens() {
    // The curtain moves one strip a BIOS scroll of a few milliseconds; ten
    // starting phases a frame apart by a tenth see every step between.
    constexpr int kPhases = 10;
    ScreenCollector collector;
    // Each phase gets a fresh machine, so no state carries between phases; the one collector
    // gathers screens from all of them.
    for (int phase = 0; phase < kPhases; ++phase) {
        auto machine = std::make_unique<pc::Machine>();
        pc::setCurrentMachine(machine.get());
        pc::setVideoMode(3);
        ShowImage(TitleImage(), 0);
        // Phase p starts p tenths of a frame later: phase 3 starts 3 * kFrameNs / 10 after the
        // title is shown.
        pc::advanceClockTo(
            *machine, machine->clock.nowNs + std::uint64_t(phase) * pc::timing::kFrameNs / kPhases);
        // Taken before the host is attached, so the title as it stands just before the wipe is in
        // the set.
        collector.screens.insert(screenText(pc::captureScreen(*machine)));
        machine->host = &collector;
        CurtainClear();
        // The end state is added whatever the retraces caught.
        collector.screens.insert(screenText(pc::captureScreen(*machine)));
        // Unset before the machine is freed at the end of the iteration.
        pc::setCurrentMachine(nullptr);
    }
    return collector.screens;
}

EmulatedRun runEmulated(const std::filesystem::path& directory,
                        const std::vector<std::uint16_t>& keys) {
    // The reader runs with `directory` as its working directory; the previous one is put back once
    // the run ends.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    EmulatedRun run;
    FrameRecorder recorder(keys, run);
    auto machine = std::make_unique<pc::Machine>();
    try {
        // The run ends when the recorder throws Stop at the wait after the last key.
        RunReader(*machine, recorder);
    } catch (const Stop&) {
    }
    // Clears the reader's module state so a later run in this process starts afresh.
    ResetReaderModules();
    std::filesystem::current_path(previous);
    return run;
}

}  // namespace bench
