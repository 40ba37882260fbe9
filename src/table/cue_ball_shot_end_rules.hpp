// What the cue ball decides at the end of a shot and at the next aim: pure functions of what it
// knows then, which the cue ball gathers and applies.
#pragma once

#include "shared/balls.hpp"

#include <optional>

namespace snooker {

/// Below this, in units a second and radians a second, the cue ball rests.
inline constexpr float kRestSpeed = 1;

/// What may hold a shot open while the cue ball barely moves.
struct RestState {
    bool acceptsStrike = false;  ///< No shot is under way: an aim has begun.
    bool inHand = false;
    bool pottedAndAway = false;  ///< Potted, and not yet back on the table.
    bool swerveDone = true;      ///< No swerve shot is still being carried out.
    float speed = 0;             ///< Units a second.
    float angularSpeed = 0;      ///< Radians a second.
};

constexpr bool isAtRest(const RestState& ball) {
    return !ball.acceptsStrike && !ball.inHand && !ball.pottedAndAway && ball.swerveDone &&
           ball.speed < kRestSpeed && ball.angularSpeed < kRestSpeed;
}

/// What the watch over a resting cue ball does in a physics step.
enum class RestWatch {
    Keeps,   ///< It goes on as it is, watching or not.
    Starts,  ///< The ball has come to rest: the second of rest begins.
    Stops,   ///< The ball moves again: the second begun is forgotten.
};

/// Only an unbroken rest counts, so a ball that slows and speeds up again ends no shot.
constexpr RestWatch restWatch(bool atRest, bool watching) {
    if (atRest == watching) return RestWatch::Keeps;
    return atRest ? RestWatch::Starts : RestWatch::Stops;
}

/// What a frame after all updates knows of a shot that may be over.
struct ShotEndState {
    bool restConfirmed = false;  ///< The cue ball has rested for its whole second.
    bool struckThisRun = false;  ///< A strike has been made since the game started.
    bool atRest = false;         ///< `isAtRest`, again in this frame.
    bool stunPending = false;    ///< A full-ball stun still holds the shot for its target.
    bool touchedABall = false;   ///< The first touch of the shot has been reported.
};

enum class ShotEnd {
    Open,
    Over,
    OverWithoutATouch,  ///< A foul: the shot met no ball.
};

constexpr ShotEnd shotEnd(const ShotEndState& shot) {
    if (!shot.restConfirmed || !shot.struckThisRun || !shot.atRest || shot.stunPending) {
        return ShotEnd::Open;
    }
    return shot.touchedABall ? ShotEnd::Over : ShotEnd::OverWithoutATouch;
}

/// The spin and shoot panels come back for a person who aims next; a challenge match has its own
/// controls at the bottom. Asked once the next aim has begun, which may have passed the turn.
constexpr bool showsShotPanels(bool humansTurn, bool challengeMatch) {
    return humansTurn && !challengeMatch;
}

/// The icon of the ball on that the second player of a hotseat match is shown: 0 for a red, 1 to 6
/// for yellow to black. Null while any ball or any colour is on, when no one icon fits.
constexpr std::optional<int> secondPlayersHintIcon(BALL_TYPE ballOn) {
    if (ballOn == E_RED_BALL) return 0;
    if (const int colour = colourOfType(ballOn)) return colour - kLastRed;
    return std::nullopt;
}

}  // namespace snooker
