/*
 * Sums the playing voices block by block, then passes the sum through one limiter. start() appends
 * a voice, stop() only marks it, and render() fades marked voices out and drops finished ones.
 * Each voice's position and fade, and the shared gain_, carry over between blocks, so that they
 * join without a jump.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::size_t kMostVoices = 48;
constexpr float kCeiling = 0.95F;
constexpr float kFadePerSample = 1 / (0.03F * kSampleRate);
constexpr float kRecoveryPerSample = 1 / (0.12F * kSampleRate);

}  // namespace

void Mixer::start(Voice voice) {
    if (voices_.size() >= kMostVoices) {
        // Voices stand oldest first. If all 48 are loops, the new voice is dropped instead.
        const auto oldestEffect = std::ranges::find(voices_, false, &Voice::loop);
        if (oldestEffect == voices_.end()) return;
        voices_.erase(oldestEffect);
    }
    voices_.push_back(std::move(voice));
}

void Mixer::stop(VoiceId id) {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (voice != voices_.end()) voice->stopped = true;
}

void Mixer::render(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        voice = addTo(output, *voice) ? voice + 1 : voices_.erase(voice);
    }
    limit(output);
}

bool Mixer::addTo(std::span<float> output, Voice& voice) {
    const bool ready = voice.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // A voice stopped before its samples exist has nothing to fade, so it ends at once.
    if (!ready) return !voice.stopped;
    const Samples& samples = voice.samples.get();
    for (float& sum : output) {
        // An empty loop still equals its size after this, and ends below.
        if (voice.loop && voice.position == samples.size()) voice.position = 0;
        if (voice.stopped) voice.fade -= kFadePerSample;
        if (voice.position == samples.size() || voice.fade <= 0) return false;
        sum += samples[voice.position++] * voice.volume * voice.fade;
    }
    return true;
}

void Mixer::limit(std::span<float> output) {
    for (float& sample : output) {
        gain_ += (1 - gain_) * kRecoveryPerSample;
        // Falls at once but recovers slowly: a sum of 1.9 sets 0.95 / 1.9 = 0.5.
        if (std::abs(sample) * gain_ > kCeiling) gain_ = kCeiling / std::abs(sample);
        sample *= gain_;
    }
}

}  // namespace engine
