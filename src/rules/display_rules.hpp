// What the in-game display decides: pure functions of the match set-up and the player's state,
// which the display gathers and shows.
#pragma once

#include <cmath>
#include <optional>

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

/// The banner that tells whose turn it is.
enum class TurnBanner {
    Player,   ///< Player 1, against the computer or a remote opponent.
    Player1,  ///< Player 1 of a hotseat match.
    Player2,  ///< Player 2 of a hotseat match.
    Computer,
    Remote,  ///< The opponent on another device.
};

/// How a turn is shown.
struct TurnShown {
    bool person = false;  ///< The side aims by touch on this device.
    TurnBanner banner = TurnBanner::Player;

    bool operator==(const TurnShown&) const = default;
};

/// The turn of side `turn`; while the game is paused or a popup stands, it is not shown.
constexpr std::optional<TurnShown> turnShown(int turn, bool hotseat, bool remoteOpponent,
                                             bool paused) {
    if (paused) return std::nullopt;
    if (turn == 0) return TurnShown{true, hotseat ? TurnBanner::Player1 : TurnBanner::Player};
    if (hotseat) return TurnShown{true, TurnBanner::Player2};
    return TurnShown{false, remoteOpponent ? TurnBanner::Remote : TurnBanner::Computer};
}

/// What the display makes of a foul.
struct FoulShown {
    bool label = false;
    bool checksBlunder = false;  ///< "Blunder" may follow, once the foul has sunk in.

    bool operator==(const FoulShown&) const = default;
};

/// A challenge match tells its own fouls, and practice earns nothing.
constexpr FoulShown foulShown(bool challengeMatch, bool practice) {
    if (challengeMatch) return {};
    return {.label = true, .checksBlunder = !practice};
}

/// "Blunder" is the player's own foul, unless the same shot earned "Free Ball".
constexpr bool earnsBlunder(bool playersTurn, bool freeBall) {
    return playersTurn && !freeBall;
}

/// Quitting from the pause menu asks first; from the end popup it leaves at once. An online match
/// always asks, for the opponent is still at the table.
constexpr bool quitAsksFirst(bool onlineMatch, bool fromPause) {
    return onlineMatch || fromPause;
}

/// The cue goes back to rest a while after the strike, unless the next aim has begun by then:
/// after a short shot the player may already have set the power of the next.
constexpr bool cueReturnsToRest(bool nextAimBegun) {
    return !nextAimBegun;
}

/// The display's hints of the trial match, in the order in which they come.
enum class TrialHint { MoveCue, Power, AimAssist, None };

constexpr TrialHint hintAfter(TrialHint hint) {
    switch (hint) {
        case TrialHint::MoveCue: return TrialHint::Power;
        case TrialHint::Power: return TrialHint::AimAssist;
        default: return TrialHint::None;
    }
}

/// Which hints the trial match has given, as stored; each is given once an installation.
struct TrialLessons {
    bool trial = false;
    bool moveCue = false;
    bool power = false;
    bool aimAssist = false;
};

/// Each hint waits for its own moment, whichever of the others have come.
constexpr bool isHintDue(const TrialLessons& lessons, TrialHint hint) {
    switch (hint) {
        case TrialHint::MoveCue: return lessons.trial && !lessons.moveCue;
        case TrialHint::Power: return lessons.trial && !lessons.power;
        case TrialHint::AimAssist: return lessons.trial && !lessons.aimAssist;
        case TrialHint::None: return false;
    }
    return false;
}

/// The controls come with the game's start, except while the cue hint is still to come: then they
/// come with the hint that follows it.
constexpr bool controlsAtStart(const TrialLessons& lessons) {
    return !isHintDue(lessons, TrialHint::MoveCue);
}

}  // namespace snooker
