// The game's sound output.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/core/service.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

/// Names a playing sound, to stop it.
enum class VoiceId : std::uint64_t { None = 0 };

class Audio : public Service<Audio> {
public:
    /// Without a sound device, Device is Silent too.
    enum class Output { Device, Silent };
    enum class Repeat { Once, Loop };

    explicit Audio(Output output = Output::Silent);
    ~Audio();

    /// Told of every sound that starts, whether or not it can be heard.
    std::function<void(const Clip& clip, float volume)> observer;

    /// Volume 1 is the clip as it was made; louder is allowed, and the mix never clips.
    VoiceId play(const Clip& clip, float volume = 1, Repeat repeat = Repeat::Once);
    void stop(VoiceId voice);

private:
    class Speaker;

    std::unique_ptr<Speaker> speaker_;
    std::uint64_t lastVoice_ = 0;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace engine
