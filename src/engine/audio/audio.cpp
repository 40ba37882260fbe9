/*
 * Plays clips through SDL, or only counts and reports them when there is no device. Audio hands
 * out voice ids and passes audible sounds to Speaker, which starts them in the mixer. SDL's thread
 * calls fill to pull the mixed samples, so the mixer is touched only under the mutex. Each clip's
 * samples are made once, in the background, and shared by later plays.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"

#include <SDL.h>

#include <cmath>
#include <map>
#include <mutex>

namespace engine {

/// The sound device, which pulls samples from the mixer on a thread of its own.
class Audio::Speaker {
public:
    Speaker() {
        constexpr Uint16 kBufferSamples = 512;  // 12 ms
        SDL_AudioSpec format{};
        format.freq = kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = 1;
        format.samples = kBufferSamples;
        format.callback = &Speaker::fill;
        format.userdata = this;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // SDL opens a device paused, so no callback comes until this call.
        if (isOpen()) SDL_PauseAudioDevice(device_, 0);
    }

    ~Speaker() {
        // Closing ends the callbacks before the mutex and mixer that they use are destroyed.
        if (isOpen()) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    [[nodiscard]] bool isOpen() const { return device_ != 0; }

    void play(VoiceId id, const Clip& clip, float volume, bool loop) {
        // The map is keyed by the synthesising function and stays outside the lock because fill
        // never touches it.
        std::shared_future<Samples>& samples = made_[clip.synthesise];
        if (!samples.valid()) samples = std::async(std::launch::async, clip.synthesise);
        const std::scoped_lock lock(mutex_);
        mixer_.start({.id = id, .samples = samples, .volume = volume, .loop = loop});
    }

    void stop(VoiceId id) {
        const std::scoped_lock lock(mutex_);
        mixer_.stop(id);
    }

private:
    static void fill(void* speaker, Uint8* buffer, int bytes) {
        auto& self = *static_cast<Speaker*>(speaker);
        const std::scoped_lock lock(self.mutex_);
        // SDL counts bytes and the mixer floats: 2048 bytes are 512 samples.
        self.mixer_.render(
            {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    std::map<Samples (*)(), std::shared_future<Samples>> made_;
    std::mutex mutex_;
    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

Audio::Audio(Output output) {
    if (output == Output::Silent) return;
    speaker_ = std::make_unique<Speaker>();
    if (speaker_->isOpen()) return;
    logInfo("No sound device: the game runs silent.");
    speaker_.reset();
}

Audio::~Audio() = default;

VoiceId Audio::play(const Clip& clip, float volume, Repeat repeat) {
    if (!clip) return VoiceId::None;
    if (observer) observer(clip, volume);
    // Counting up before use starts the ids at 1, which keeps 0 for None. A silent sound gets an
    // id as well.
    const VoiceId id{++lastVoice_};
    // Zero, negative, infinite and NaN volumes reach the observer but not the mixer.
    if (speaker_ && std::isfinite(volume) && volume > 0) {
        speaker_->play(id, clip, volume, repeat == Repeat::Loop);
    }
    return id;
}

void Audio::stop(VoiceId voice) {
    if (speaker_) speaker_->stop(voice);
}

}  // namespace engine
