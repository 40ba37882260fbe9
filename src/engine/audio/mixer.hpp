// Adds the playing sounds together, and turns the sum down where it would clip.
#pragma once

#include "engine/audio/audio.hpp"

#include <cstddef>
#include <future>
#include <span>
#include <vector>

namespace engine {

class Mixer {
public:
    struct Voice {
        VoiceId id = VoiceId::None;
        std::shared_future<Samples> samples;  ///< The voice waits in silence until they are made.
        float volume = 1;
        bool loop = false;
        std::size_t position = 0;
        float fade = 1;  ///< Falls to 0 once it is stopped, since a cut would click.
        bool stopped = false;
    };

    void start(Voice voice);
    void stop(VoiceId id);
    /// Fills `output` with the next samples.
    void render(std::span<float> output);

private:
    /// False when the voice is over.
    static bool addTo(std::span<float> output, Voice& voice);
    void limit(std::span<float> output);

    std::vector<Voice> voices_;
    float gain_ = 1;
};

}  // namespace engine
