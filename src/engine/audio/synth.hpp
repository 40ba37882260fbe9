// The pieces that clips are made of: ringing modes, filtered noise, and a room.
#pragma once

#include "engine/audio/clip.hpp"

#include <cstdint>
#include <initializer_list>

namespace engine::synth {

// Times are seconds and frequencies hertz. A decay is the time in which a level falls to 1/e.

/// One way in which a struck body rings.
struct Mode {
    float frequency;
    float level;
    float decay;
};

/// A burst of noise round one frequency.
struct Noise {
    float frequency;
    float sharpness = 1;  ///< The filter's Q: 0.5 is a wide hiss, 10 almost a note.
    float attack = 0.0003F;
    float decay;
    std::uint64_t seed = 1;
};

/// The frequency of a MIDI note: 60 is middle C.
float pitch(int note);

/// The modes sounding together, until they have died away. A longer attack is a softer blow.
Samples ring(std::initializer_list<Mode> modes, float attack);
/// Its peak is 1.
Samples noise(const Noise& burst);

/// Adds `sound` to `track`, which grows to hold it.
void mix(Samples& track, const Samples& sound, float at = 0, float level = 1);
void lowPass(Samples& track, float frequency);
/// Adds the reverberation of a furnished room, which takes `length` to fall by 60 dB.
void addRoom(Samples& track, float length, float level);

/// Ends a clip: fades its tail and scales it to `peak`.
Samples finish(Samples track, float peak);
/// Ends a loop of `length`: what rings on past the end is heard over the beginning.
Samples finishLoop(const Samples& track, float length, float peak);

}  // namespace engine::synth
