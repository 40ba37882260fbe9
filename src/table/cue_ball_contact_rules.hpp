// How the rolling cue ball is kept on the guide's course, before and at each contact, and what its
// first touch tells the rules: pure functions of what it knows then, which the cue ball gathers
// and applies.
#pragma once

#include "shared/balls.hpp"
#include "shared/spin.hpp"

namespace snooker {

/// What decides the steering of a rolling cue ball in a physics step.
struct RollingState {
    bool acceptsStrike = false;  ///< No shot is under way: an aim has begun.
    bool inOff = false;          ///< It has dropped in this shot.
    bool clockForced = false;    ///< The clock's shot, which is meant to die on the spot.
    bool swerving = false;       ///< The swerve mover carries it.
    bool humanSide = false;      ///< A person plays the shot.
    bool staysOnLine = false;    ///< A soft shot, kept on course for the ghost ball.
    bool homes = false;          ///< The guide's reach met nothing: it homes on where it ended.
    bool acuteCut = false;       ///< The aimed cut is thin enough to need steering.
};

/// The steerings of a physics step, in the order they apply: each may undo what one before it did.
struct RollingSteering {
    bool onLine = false;
    bool homes = false;
    bool intoCut = false;

    bool operator==(const RollingSteering&) const = default;
};

/// The computer's shots steer themselves at their contacts alone.
constexpr RollingSteering rollingSteering(const RollingState& ball) {
    if (ball.acceptsStrike || ball.inOff || ball.clockForced || ball.swerving || !ball.humanSide) {
        return {};
    }
    return {.onLine = ball.staysOnLine, .homes = ball.homes, .intoCut = ball.acuteCut};
}

// The cue ball's speed after an object ball, as a factor of what the impact left.
inline constexpr float kSideSpinFactor = 1.6F;
inline constexpr float kBottomSpinFactor = 1 / 1.6F;
inline constexpr float kSoftFollowFactor = 0.8F;
inline constexpr float kHardFollowFactor = 1.4F;
inline constexpr float kHardFollowPower = 0.55F;  ///< Of the power control, 0 to 1.
inline constexpr float kLaterContactFactor = 0.25F;

/// The drag, a second's share of the speed, that a stun leaves on the cue ball for a while.
inline constexpr float kHumanStunDrag = 5;
inline constexpr float kComputerStunDrag = 0;

/// Where the cue ball goes from an object ball that it touches.
enum class BallLeave {
    TowardGhost,      ///< On to the guide's point after the contact.
    AwayFromContact,  ///< A later contact of the shot, which the guide did not foresee.
    Stun,             ///< A full ball without spin: it stops dead.
    Draw,             ///< Back spin, which a heavier preset then holds back.
    Follow,           ///< Top spin, which rolls on with a turn.
};

/// What decides how the cue ball leaves an object ball.
struct BallContactState {
    bool humanSide = false;
    GuideSpin spinLeft = GuideSpin::None;  ///< The stroke's spin, if no contact has used it up.
    SPIN spin = SPIN::nospin;              ///< The spin chosen for the shot.
    int earlierContacts = 0;               ///< Balls and cushions touched before in this shot.
    bool fullBall = false;                 ///< The aimed cut stops a ball without spin dead.
    float power = 0;                       ///< The power control's value at the strike, 0..1.
};

struct BallLeaving {
    BallLeave way = BallLeave::TowardGhost;
    float speedFactor = 1;  ///< Of the speed that the impact left.
    float stunDrag = 0;
    bool usesUpSpin = false;     ///< The stroke's spin is spent on this contact.
    bool avoidsPockets = false;  ///< The computer's cue ball keeps out of the pocket it is sent to.

    bool operator==(const BallLeaving&) const = default;
};

constexpr BallLeaving leavingWithSpin(GuideSpin spin, float power) {
    switch (spin) {
        case GuideSpin::Bottom:
            return {.way = BallLeave::Draw, .speedFactor = kBottomSpinFactor, .usesUpSpin = true};
        case GuideSpin::Top:
            return {.way = BallLeave::Follow,
                    .speedFactor = power < kHardFollowPower ? kSoftFollowFactor : kHardFollowFactor,
                    .usesUpSpin = true};
        case GuideSpin::Left:
        case GuideSpin::Right:
        case GuideSpin::None: break;
    }
    return {.speedFactor = kSideSpinFactor, .usesUpSpin = true};
}

/// A person's stroke with spin leaves by its spin; anything else by where the contact lies.
constexpr BallLeaving ballLeaving(const BallContactState& contact) {
    if (contact.humanSide && contact.spinLeft != GuideSpin::None) {
        return leavingWithSpin(contact.spinLeft, contact.power);
    }
    BallLeaving leaving{.avoidsPockets = !contact.humanSide};
    if (contact.earlierContacts > 0) {
        leaving.way = BallLeave::AwayFromContact;
        leaving.speedFactor = kLaterContactFactor;
    } else if (contact.spin == SPIN::nospin && contact.fullBall) {
        leaving.way = BallLeave::Stun;
        leaving.stunDrag = contact.humanSide ? kHumanStunDrag : kComputerStunDrag;
    }
    return leaving;
}

/// Where the cue ball goes from a cushion.
enum class CushionLeave {
    TowardGhost,  ///< A person's shot into the cushion first goes where the guide showed.
    Rebound,      ///< The computer's rebound shot heads for its target ball.
    PushOff,      ///< Anything else gets only a nudge on top of the rebound.
};

/// `reboundTarget`: the computer plays a rebound shot; `reboundSteered`: its cushion has come.
constexpr CushionLeave cushionLeave(bool myTurn, int earlierContacts, bool reboundTarget,
                                    bool reboundSteered) {
    if (myTurn && earlierContacts == 0) return CushionLeave::TowardGhost;
    if (!myTurn && reboundTarget && !reboundSteered) return CushionLeave::Rebound;
    return CushionLeave::PushOff;
}

/// The computer's rebound on a red turns aside from a colour in its way.
constexpr bool reboundDodges(bool playsRed, int ballInTheWay) {
    return playsRed && isColour(ballInTheWay);
}

/// The colour that the foul judge is to check a first touch against: the ball touched while any
/// colour is on; otherwise -1, for none.
constexpr int firstTouchedColour(BALL_TYPE ballOn, int ball) {
    return ballOn == E_COLOR_BALL ? ball : -1;
}

}  // namespace snooker
