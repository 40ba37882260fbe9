// Which sound a strike and the cue ball's contacts make, by the force of the shot: pure functions
// of it, which the cue ball plays.
#pragma once

#include "table/ball_physics.hpp"

#include <optional>

namespace snooker {

/// The cue stick's three sounds.
enum class CueSound { Soft, Medium, Hard };

/// A strike of exactly the hard force, half power with the first cue, sounds between the two.
constexpr CueSound cueSound(float force) {
    if (force == kHardShotForce) return CueSound::Medium;
    return force < kHardShotForce ? CueSound::Soft : CueSound::Hard;
}

/// The cue stick of the computer's strike; none for the shot that the clock plays when the turn
/// has run out, which is no stroke.
constexpr std::optional<CueSound> stickSound(float force, bool timedOut) {
    if (timedOut) return std::nullopt;
    return cueSound(force);
}

// The volume of the hard stick sound that a player's strike plays, by its sound.
inline constexpr float kSoftStrikeVolume = 0.5F;
inline constexpr float kMediumStrikeVolume = 0.8F;
inline constexpr float kHardStrikeVolume = 1;

/// None for the shot that the clock plays.
constexpr std::optional<float> strikeVolume(float force, bool timedOut) {
    if (timedOut) return std::nullopt;
    const CueSound sound = cueSound(force);
    if (sound == CueSound::Medium) return kMediumStrikeVolume;
    return sound == CueSound::Soft ? kSoftStrikeVolume : kHardStrikeVolume;
}

/// Whether the cue ball's contacts with balls and cushions sound hard.
constexpr bool soundsHard(float force) {
    return force >= kHardShotForce;
}

}  // namespace snooker
