// The rolling cue ball: kept on the course that the guide showed, before and after each contact.
#include "table/cue_ball.hpp"

#include "opponent/computer_player.hpp"
#include "rules/foul_judge.hpp"
#include "rules/match_flow.hpp"
#include "shared/match_mode.hpp"
#include "shared/sound.hpp"
#include "table/aiming_guide.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball_contact_rules.hpp"
#include "table/cue_ball_sound_rules.hpp"
#include "table/guide_geometry.hpp"
#include "table/rules_messages.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

/// The height that the homing steering aims at, in units: a little over a resting ball's centre.
constexpr float kHomingHeight = 2.013F;

/// How long a stun's drag stays on the cue ball.
constexpr float kStunDragSeconds = 0.5F;
/// A stun holds the shot open for this long, so that the object ball can run.
constexpr float kStunSeconds = 3.5F;

// The heavier presets after a contact: each comes some seconds after it, and the cloth's preset
// some seconds after that.
constexpr BodyPreset kDrawBrake{.drag = 1.8F, .mass = 1.8F, .angularDrag = 1.8F};
constexpr float kDrawBrakeDelaySeconds = 0.3F;
constexpr float kDrawBrakeSeconds = 1.5F;
constexpr BodyPreset kSpinBrake{.drag = 1.5F, .mass = 1.5F, .angularDrag = 1.5F};
constexpr float kSpinBrakeDelaySeconds = 0.2F;
constexpr float kSpinBrakeSeconds = 1;

/// After a contact, WaitForGOToDirection turns the ball away this many seconds later.
constexpr float kTurnAwaySeconds = 0.1F;

// The computer's rebound, and its way past a pocket; lengths in units.
constexpr float kCastReach = 500;
constexpr float kReboundCastRadius = 0.55F;
constexpr Vec3 kDodgeColour{0.2F, 0, 0};  ///< Added to the rebound's direction.
constexpr float kDodgePocket = 5;
/// Seconds after which a rebound shot is over for the object ball's steering.
constexpr float kReboundSeconds = 0.5F;

}  // namespace

void CueBall::onStep() {
    steer();
    if (isShoot && isHumanSide()) {
        isShoot = false;
        shootCueBall();
    }
    if (_isAimAfterPocket && !isRestarting) {
        _isAimAfterPocket = false;
        body_->freezeHeight = true;
        object().setPosition(atHeight(object().position(), TempWiteBall->position().y));
    }
    watchForRest();
}

void CueBall::steer() {
    const RollingSteering steering = rollingSteering({.acceptsStrike = IsEnable,
                                                      .inOff = isInOff_,
                                                      .clockForced = isMPTimeOut,
                                                      .swerving = isSwerveShotUse,
                                                      .humanSide = isHumanSide(),
                                                      .staysOnLine = isTakeSoftShot,
                                                      .homes = isSoftshotTaken,
                                                      .acuteCut = isAcuteAngle});
    if (steering.onLine) redirect(*body_, toward(*body_, movePos));
    if (steering.homes) {
        const float distance = glm::distance(object().position(), softTarget);
        body_->setVelocity(toward(*body_, atHeight(softTarget, kHomingHeight)) * distance);
    }
    if (steering.intoCut) redirect(*body_, toward(*body_, movePos));
}

void CueBall::stopSteering() {
    isTakeSoftShot = false;
    isSoftshotTaken = false;
    stopRoutine(homing_);
}

void CueBall::onContact(const Contact& contact) {
    // What a potted cue ball meets, in the pocket or back in the D, is no part of the shot.
    if (isInOff_) return;
    const std::string& tag = contact.other.object().tag;
    if (tag == tags::kBall) touchBall(contact);
    if (tag == tags::kCushion && !isChallengeMatch()) touchCushion(contact);
    isTakeSoftShot = false;
}

void CueBall::touchBall(const Contact& contact) {
    playEffect(soundsHard(cuestr) ? HardImpact : SoftImpact, impactVolume(*body_));
    if (!gameDef->IsFirstTouched) reportFirstTouch(ballNumber(contact.other.object().name));

    const BallLeaving leaving = ballLeaving({.humanSide = isHumanSide(),
                                             .spinLeft = lastUsedSpin,
                                             .spin = currentSpin,
                                             .earlierContacts = ballHit,
                                             .fullBall = isFullBall(RayCastReflection::checkAngle),
                                             .power = lastShootForce});
    leaveBall(contact, leaving);
    if (leaving.usesUpSpin) lastUsedSpin = GuideSpin::None;
    if (leaving.avoidsPockets) getPocketDirection();
    currentSpin = SPIN::nospin;
    isPackBreak = true;
    isAcuteAngle = false;
    ++ballHit;
}

void CueBall::reportFirstTouch(int ball) {
    gameDef->IsFirstTouched = true;
    isValidBall = firstTouchedColour(foulMan->ValidBall(), ball);
    gameDef.send(rules_messages::OnFirstTouch, ball);
}

void CueBall::leaveBall(const Contact& contact, const BallLeaving& leaving) {
    switch (leaving.way) {
        case BallLeave::TowardGhost: redirect(*body_, towardCueGhost(), leaving.speedFactor); break;
        case BallLeave::AwayFromContact:
            redirect(*body_, -toward(*body_, contact.point), leaving.speedFactor);
            break;
        case BallLeave::Stun: stun(leaving.stunDrag); break;
        case BallLeave::Draw:
            redirect(*body_, towardCueGhost(), leaving.speedFactor);
            startRoutine(clampDownSpin());
            break;
        case BallLeave::Follow:
            redirect(*body_, towardCueGhost(), leaving.speedFactor);
            body_->addTorque(-kForward * (body_->speed() * leaving.speedFactor));
            break;
    }
}

void CueBall::stun(float drag) {
    body_->drag = drag;
    body_->angularDrag = drag;
    body_->setVelocity(kZero);
    startRoutine(WaitForClamp(kStunDragSeconds));
    startRoutine(EnableBool());
}

void CueBall::touchCushion(const Contact& contact) {
    switch (cushionLeave(CueControl->IsMyTurn, ballHit,
                         static_cast<bool>(AiShootObject->targetReboundBall), resetAICushionHit)) {
        case CushionLeave::TowardGhost: redirect(*body_, towardCueGhost()); break;
        case CushionLeave::Rebound: reboundTowardTarget(); break;
        case CushionLeave::PushOff: pushOffCushion(*body_, contact.point); break;
    }
    playEffect(soundsHard(cuestr) ? CushionHard : CushionSoft, cushionVolume(*body_));
    ++ballHit;
}

void CueBall::reboundTowardTarget() {
    Vec3 direction = toward(*body_, AiShootObject->targetReboundBall->position());
    const auto hit =
        sphereCast({object().position(), direction}, kReboundCastRadius, kCastReach, AILAYER);
    if (hit && reboundDodges(AiShootObject->isREDMODE, ballNumber(hit->object().name))) {
        direction += kDodgeColour;
    }
    redirect(*body_, direction);
    resetAICushionHit = true;
}

void CueBall::getPocketDirection() {
    Vec3 direction = towardCueGhost();
    const auto hit = rayCast({object().position(), direction}, kCastReach, pocketLm);
    if (hit && hit->object().tag == tags::kPocketMarker) {
        direction = toward(*body_, CueGhostBall->position() - CueGhostBall->right() * kDodgePocket);
    }
    redirect(*body_, direction);
}

Vec3 CueBall::towardCueGhost() const {
    return toward(*body_, CueGhostBall->position());
}

Routine CueBall::clampDownSpin() {
    co_await seconds(kDrawBrakeDelaySeconds);
    kDrawBrake.applyTo(*body_);
    co_await WaitForClamp(kDrawBrakeSeconds);
}

Routine CueBall::WaitForApplySpin() {
    co_await seconds(kSpinBrakeDelaySeconds);
    kSpinBrake.applyTo(*body_);
    co_await WaitForClamp(kSpinBrakeSeconds);
}

Routine CueBall::WaitForClamp(float tm) {
    co_await seconds(tm);
    setCurrentCloth();
}

Routine CueBall::EnableBool() {
    isStunned_ = true;
    co_await seconds(kStunSeconds);
    isNoTargetObj->isTowards = false;
}

Routine CueBall::WaitForGOToDirection(Vec3 pos) {
    co_await seconds(kTurnAwaySeconds);
    redirect(*body_, -toward(*body_, pos));
}

Routine CueBall::WaitForDisableRebound() {
    co_await seconds(kReboundSeconds);
    AiShootObject->isReboundShot = false;
}

}  // namespace snooker
