#include "window/speaker_sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "window/square_wave.h"

namespace window {
namespace {

constexpr int kSampleRate = 44'100;
constexpr Uint16 kBufferSamples = 1'024;

// Runs `open` with standard error sent to /dev/null: the sound libraries
// under SDL print their own complaints when a machine has no sound card,
// and a reader without sound is no fault.
template <typename Open>
auto quietly(Open open) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
    const auto result = open();
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    return result;
}

}  // namespace

SpeakerSound::SpeakerSound() {
    if (quietly([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    SDL_AudioSpec obtained{};
    device_ = quietly([&] { return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0); });
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SpeakerSound::~SpeakerSound() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SpeakerSound::play(int frequencyHz, std::uint64_t durationNs) {
    if (device_ == 0) return;
    const auto samples = squareWave(frequencyHz, durationNs, sampleRate_);
    if (samples.empty()) return;
    SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(samples[0])));
}

}  // namespace window
