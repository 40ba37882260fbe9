// Effect sounds, which the player can switch off.
#pragma once

#include "engine/audio/audio.hpp"
#include "shared/keys.hpp"

namespace snooker {

/// Plays a clip once, if the sound option is on. It needs no AudioSource.
inline void playEffect(const engine::Clip& clip, float volume = 1) {
    if (engine::isOn(keys::mySound)) engine::audio().play(clip, volume);
}

}  // namespace snooker
