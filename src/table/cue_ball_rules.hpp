// What the cue ball decides about a strike and an in-off: pure functions of what it knows then,
// which the cue ball gathers and applies.
#pragma once

#include "shared/achievements.hpp"
#include "shared/spin.hpp"
#include "table/shot_power.hpp"

#include <optional>

namespace snooker {

/// Below this force a strike cannot swerve.
inline constexpr float kLeastForceForSpin = 71;
/// Just enough for a strike to go ahead.
inline constexpr float kTimedOutForce = 0.01F;

/// The force of a strike of that strength with the power control at `slider`. A challenge match
/// plays every cue at level 0, and its clock's forced shot barely moves the ball.
inline float strikeForce(float strength, float slider, int cueLevel, bool challengeMatch,
                         bool clockForced) {
    return clockForced ? kTimedOutForce
                       : shotForce(strength, slider, challengeMatch ? 0 : cueLevel);
}

/// A swerve needs side spin and force enough to bend.
constexpr bool dropsSwerve(float force, SPIN spin) {
    return force < kLeastForceForSpin || spin == SPIN::nospin;
}

/// How a struck cue ball is kept on its way.
struct Steering {
    bool homes = false;        ///< On the end of the guide's reach, which no straight line meets.
    bool staysOnLine = false;  ///< A soft shot of the player's, kept on course for its target.

    bool operator==(const Steering&) const = default;
};

/// `reachBeyondTarget` is what the guide's reach has left at the ghost ball. A shot that the clock
/// has forced is meant to die on the spot, so it never homes.
constexpr Steering steeringFor(bool targetUnreachable, bool timedOut, float reachBeyondTarget,
                               bool playersTurn) {
    return {.homes = targetUnreachable && !timedOut,
            .staysOnLine = !targetUnreachable && reachBeyondTarget < kSoftShotReach && playersTurn};
}

/// The spin that a zone of the spin icon chooses.
struct SpinChoice {
    SPIN spin = SPIN::nospin;
    bool swerves = false;               ///< A side zone bends a swerve shot.
    std::optional<GuideSpin> lastUsed;  ///< What the contacts will use, when it changes.

    bool operator==(const SpinChoice&) const = default;
};

/// Null for a touch outside the zones, which changes nothing but a swerve.
constexpr std::optional<SpinChoice> spinForZone(std::optional<SPIN> zone, bool swerving) {
    if (swerving) {
        const bool sideways = zone == SPIN::leftspin || zone == SPIN::rightspin;
        return SpinChoice{.spin = sideways ? *zone : SPIN::nospin, .swerves = sideways};
    }
    if (!zone) return std::nullopt;
    return SpinChoice{.spin = *zone, .lastUsed = toGuideSpin(*zone)};
}

/// Who takes the cue ball after an in-off, outside a challenge match.
struct InOffHand {
    bool byPlayerOne = false;        ///< Player 1 went in off; the other side takes ball in hand.
    bool showsStartMessage = false;  ///< To a person who is to place the ball.
    std::optional<int> achievement;

    bool operator==(const InOffHand&) const = default;
};

constexpr InOffHand inOffHand(int sideAtTable, bool hotseat, bool practice) {
    InOffHand hand{.byPlayerOne = sideAtTable != 1};
    hand.showsStartMessage = !hand.byPlayerOne || hotseat;
    if (!practice) {
        hand.achievement = hand.byPlayerOne ? achievements::FreeBall : achievements::GotFreeBall;
    }
    return hand;
}

/// After player 1's in-off the computer places the ball; a person places it by hand.
constexpr bool computerPlaces(bool byPlayerOne, bool hotseat, bool practice) {
    return byPlayerOne && !hotseat && !practice;
}

}  // namespace snooker
