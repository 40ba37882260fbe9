// Effect sounds, which the player can switch off.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/run_static.hpp"
#include "shared/keys.hpp"

namespace snooker {

/// Told of every effect, whatever the sound option says.
inline engine::RunStatic<std::function<void(const engine::Clip&, float volume)>> effectListener;

/// Plays a clip once, if the sound option is on. It needs no AudioSource.
inline void playEffect(const engine::Clip& clip, float volume = 1) {
    if (*effectListener) (*effectListener)(clip, volume);
    if (engine::isOn(keys::mySound)) engine::audio().play(clip, volume);
}

}  // namespace snooker
