// The PC speaker: tones queued one after another on the emulated clock.
#include "platform/speaker.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace pc {

namespace {

void start(Machine& m, const Tone& tone) {
    m.speaker.played.push_back(tone);
    if (m.host != nullptr) m.host->onToneStarted(m, tone.frequencyHz);
}

}  // namespace

void speakerTone(int frequencyHz, double ticks) {
    Machine& m = machine();
    const auto duration = static_cast<std::uint64_t>(ticks * double(timing::kTimerTickNs));
    // Tones play back to back: a 2-tick tone asked for at time 0 ends at 109,850,988 ns, and a
    // tone asked for before then starts at that time.
    Tone tone{frequencyHz, std::max(m.clock.nowNs, m.speaker.busyUntilNs), 0};
    tone.endNs = tone.startNs + duration;
    m.speaker.busyUntilNs = tone.endNs;
    if (tone.startNs <= m.clock.nowNs) {
        start(m, tone);
    } else {
        m.speaker.pending.push_back(tone);
    }
}

void updateSpeaker(Machine& m) {
    // Pending tones are queued in request order, each starting where the previous ended, so the
    // first future tone ends the loop.
    while (!m.speaker.pending.empty() && m.speaker.pending.front().startNs <= m.clock.nowNs) {
        Tone tone = m.speaker.pending.front();
        m.speaker.pending.pop_front();
        start(m, tone);
    }
}

}  // namespace pc
