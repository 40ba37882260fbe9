/*
 * Holds at most one voice per component: play() first stops the one still held in voice_.
 */
#include "engine/audio/audio_source.hpp"

namespace engine {

void AudioSource::play() {
    stop();
    voice_ = audio().play(clip, volume, loop ? Audio::Repeat::Loop : Audio::Repeat::Once);
}

void AudioSource::stop() {
    if (voice_ != VoiceId::None) audio().stop(std::exchange(voice_, VoiceId::None));
}

}  // namespace engine
