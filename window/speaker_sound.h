#pragma once
// The PC speaker through the window's audio device: tones are queued one
// after another, as the speaker sounds them. Where there is no audio device
// the speaker is silent, and that is no error.
#include <SDL_audio.h>

#include <cstdint>

namespace window {

class SpeakerSound {
public:
    // Opens the default audio output, if there is one.
    SpeakerSound();
    ~SpeakerSound();
    SpeakerSound(const SpeakerSound&) = delete;
    SpeakerSound& operator=(const SpeakerSound&) = delete;

    // Plays a tone after those still sounding.
    void play(int frequencyHz, std::uint64_t durationNs);

    bool audible() const { return device_ != 0; }

private:
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
};

}  // namespace window
