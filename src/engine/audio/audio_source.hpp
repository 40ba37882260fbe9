// A component that plays music, or any sound that must stop with its object.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    Clip clip;  ///< What play() plays.
    float volume = 1;
    bool loop = false;

    /// Starts `clip` from its beginning.
    void play();
    void stop();
    /// Whether a looping clip is running.
    [[nodiscard]] bool isLooping() const { return loop && voice_ != VoiceId::None; }

    void onDisable() override { stop(); }

private:
    VoiceId voice_ = VoiceId::None;
};

}  // namespace engine
