// What the in-game display decides: pure functions of the match set-up and the player's state,
// which the display gathers and shows.
#pragma once

#include <cmath>

namespace snooker {

/// The turn has run out when less than this share of it is left; the clock then plays the shot.
inline constexpr float kTimeOutShare = 0.01F;
/// From this legend scenario on, a restart is paid for with a video.
inline constexpr int kFirstVideoLevel = 2;

constexpr bool isTurnTimeUp(float share, bool practice) {
    return share < kTimeOutShare && !practice;
}

/// The seconds that are left, as a clock shows them: a full turn is 00:30, its last second 00:01.
inline int clockSeconds(float share, float turnSeconds) {
    return static_cast<int>(std::ceil(share * turnSeconds));
}

/// The table's cloth among `cloths`: the one chosen in the shop, or the first.
constexpr int clothIndex(int chosenTable, int cloths, bool challengeMatch) {
    return !challengeMatch && chosenTable >= 1 && chosenTable <= cloths ? chosenTable - 1 : 0;
}

/// The strength of a strike with the power control at nothing, or nearly.
inline constexpr float kNoPowerStrength = 20;

/// The strength of a strike with the power control at `power` (0..1).
constexpr float cueStrength(float power, float fullStrength) {
    const float strength = power * fullStrength;
    return strength < 1 ? kNoPowerStrength : strength;
}

/// Quitting gives a tournament up only before its first round has been won.
constexpr bool givesUpTournament(bool tournament, int roundsWon) {
    return tournament && roundsWon <= 0;
}

enum class RestartWay {
    Video,     ///< A later legend scenario, for watching a video.
    Practice,  ///< Free.
    Legend,    ///< The first legend scenario, free.
    Paid,      ///< Any other match, for coins.
};

constexpr RestartWay restartWay(bool legend, int legendLevel, bool practice) {
    if (legend && legendLevel >= kFirstVideoLevel) return RestartWay::Video;
    if (practice) return RestartWay::Practice;
    return legend ? RestartWay::Legend : RestartWay::Paid;
}

enum class PauseChoice {
    None,   ///< A challenge match pauses nothing.
    Plain,  ///< Without a restart.
    WithRestart,
};

constexpr PauseChoice pauseChoice(bool tournament, bool trial, bool challengeMatch) {
    const bool hasNoRestart = tournament || trial;
    if (challengeMatch && !hasNoRestart) return PauseChoice::None;
    return hasNoRestart ? PauseChoice::Plain : PauseChoice::WithRestart;
}

enum class AimAssistPress {
    OfferShop,  ///< No use is left: the booster shop is offered.
    Ignored,
    Spend,  ///< One use goes on the coming shot.
};

/// `trial`: the trial match teaches the button even without uses.
constexpr AimAssistPress aimAssistPress(int usesLeft, bool trial, bool alreadyOn) {
    if (usesLeft <= 0 && !trial) return AimAssistPress::OfferShop;
    return usesLeft <= 0 || alreadyOn ? AimAssistPress::Ignored : AimAssistPress::Spend;
}

/// The aim-assist button stands in the modes that sell the assist, and in the trial match.
constexpr bool showsAimAssist(bool practice, bool proTournament, bool trial) {
    return (!practice && !proTournament) || trial;
}

}  // namespace snooker
