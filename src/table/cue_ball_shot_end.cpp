// The end of a shot, which waits for the cue ball alone, and the start of the next aim.
#include "table/cue_ball.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "opponent/computer_player.hpp"
#include "rules/foul_judge.hpp"
#include "rules/match_flow.hpp"
#include "rules/scorer.hpp"
#include "shared/keys.hpp"
#include "shared/match_mode.hpp"
#include "table/aiming_guide.hpp"
#include "table/ball.hpp"
#include "table/camera_controller.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball_shot_end_rules.hpp"
#include "table/event_bus.hpp"
#include "table/guide_lines.hpp"
#include "table/rules_messages.hpp"
#include "table/spin_control.hpp"
#include "table/swerve.hpp"
#include "table/swerve_aids.hpp"
#include "table/table_layers.hpp"
#include "table/table_messages.hpp"
#include "table/tags.hpp"

#include <utility>

namespace snooker {
namespace {

// The cue ball must stay at rest this long without a break before its shot can end.
constexpr float kRestSeconds = 1;
/// What waitForOtherBall gives the object balls, in seconds.
constexpr float kOtherBallSeconds = 2;
// Units above the bottom of the cue ball.
constexpr float kShadowLift = 0.05F;
constexpr float kRingLift = 0.02F;
/// The swerve amount at no power, and what it gains for each unit of the power control.
constexpr float kLeastSwerve = 0.1F;
constexpr float kSwervePerPower = 2;

}  // namespace

bool CueBall::isAtRest() const {
    // The qualified name is needed, since this method hides the free function of the same name.
    // Both the watch in each step and the last check in cueBallClampDown() ask here.
    return snooker::isAtRest({.acceptsStrike = IsEnable,
                              .inHand = isRestarting,
                              .pottedAndAway = isWhitePotted,
                              .swerveDone = IsSwerveDone,
                              .speed = body_->speed(),
                              .angularSpeed = body_->angularSpeed()});
}

/// The ball is still in the strike's own step too; the rest that this begins is broken at once.
void CueBall::watchForRest() {
    // PostCueBallStop() leaves restWatch_ set when it finishes, so a ball that goes on resting
    // gives Keeps and starts no second count. The next Aim() sets IsEnable, which ends the rest
    // and clears the id.
    switch (restWatch(isAtRest(), restWatch_ != RoutineId::None)) {
        case RestWatch::Keeps: break;
        case RestWatch::Starts: restWatch_ = startRoutine(PostCueBallStop()); break;
        case RestWatch::Stops:
            stopRoutine(std::exchange(restWatch_, RoutineId::None));
            // A confirmation already given is withdrawn too, so it cannot outlive the rest that
            // earned it.
            isCueBallHitShoot = false;
            break;
    }
}

Routine CueBall::PostCueBallStop() {
    co_await seconds(kRestSeconds);
    isCueBallHitShoot = true;
    // A stun that was aimed but never happened has nothing to wait for.
    if (!isStunned_) isNoTargetObj->isTowards = false;
}

// Confirms the rest without consulting the watch. The shot still stays open until shotEnd() finds
// the cue ball at rest and no stun pending.
Routine CueBall::waitForOtherBall() {
    co_await seconds(kOtherBallSeconds);
    isCueBallHitShoot = true;
    RotateAllBalls();
}

void CueBall::onLateFrame() {
    // Runs before the swerve lines are drawn, because ending a shot calls Aim(), which can switch
    // swerve mode off in this same frame.
    cueBallClampDown();
    if (isSwerveTaken) {
        CueStraightLine->SetActive(false);
        // With the slider at 0.5 this is 2 * 0.5 + 0.1 = 1.1; at zero power a bend of 0.1 remains.
        _LocalPosition::SwarveAmt = kSwervePerPower * PWSlider->value() + kLeastSwerve;
    } else {
        showSwerveLine(false);
    }
    if (isRestarting && CueControl->IsMyTurn) D_Placing();
    shadow->setPosition(underBall(object(), kShadowLift));
    CueCircle->setPosition(underBall(object(), kRingLift));
}

void CueBall::cueBallClampDown() {
    const ShotEnd end = shotEnd({.restConfirmed = isCueBallHitShoot,
                                 .struckThisRun = isShootDone,
                                 .atRest = isAtRest(),
                                 .stunPending = isNoTargetObj->isTowards,
                                 .touchedABall = gameDef->IsFirstTouched});
    if (end == ShotEnd::Open) return;
    // Dropping the flag first makes the end of a shot happen once: the next frame finds the rest
    // unconfirmed and returns above.
    isCueBallHitShoot = false;
    isPackBreak = true;
    isNoTargetObj->setDefaultPosition();
    rayCastLoop->setDontUseCurv(true);
    // Must go out before Aim(), which clears the first touch and forgets the shot's force and
    // spin.
    if (end == ShotEnd::OverWithoutATouch) gameDef.send(rules_messages::NonTouchFoul);
    _CamPosition::CanFollow = false;
    Aim();

    GhostCircle->setEnabled(true);
    if (showsShotPanels(CueControl->IsMyTurn, isChallengeMatch())) {
        for (const Ref<Object>& panel : {LeftPan, RightPan, ShootPan}) panel->setActive(true);
    }
}

void CueBall::Aim() {
    forgetShot();
    CueControl.send(table_messages::CueReset);
    CameraController::Instance->ActivateFollowCamera(false);
    setCurrentCloth();
    object().setRotation(kNoRotation);
    // Rest was declared below a speed of 1, not at zero, so a remaining creep has to be stopped
    // here.
    body_->sleep();
    RotateAllBalls();
    SpinSprite->Reset();

    // From here SetShoot() accepts a strike again; shootCueBall() clears the flag when the ball is
    // struck.
    IsEnable = true;
    IsClampDown = true;
    // Moves the pocket touch into the flag for the new aim and clears it, so one touch marks one
    // aim.
    if (std::exchange(_isPocketTouched, false)) _isAimAfterPocket = true;
    if (gameDef->IsGameStarted()) raise(events::OnCueBallAim);
    // These two are cleared only after OnCueBallAim is raised, so a listener called from there
    // still reads the values of the finished shot.
    gameDef->_isTurnChanged = false;
    gameDef->IsFirstTouched = false;
    if (gameDef->GameMgr && gameDef->GameMgr->ActivePlayer == 1) handTableToSecondSide();
}

void CueBall::forgetShot() {
    stopSteering();
    chooseSpin(SPIN::nospin);
    // Cleared separately, because chooseSpin() changes the current spin and the guide's but not
    // this one.
    lastUsedSpin = GuideSpin::None;
    cuestr = 0;
    lastShootForce = 0;
    store().set(keys::strength, 0.0F);
    ballHit = 0;
    // If isMPTimeOut stayed set, the next strike would also get the clock's force of 0.01 instead
    // of its own.
    isMPTimeOut = isSwerveShotUse = isStunned_ = isInOff_ = false;
    gotFirstHit = cueBallStop = resetAICushionHit = false;
}

void CueBall::handTableToSecondSide() {
    if (gameDef->IsHotseat()) {
        CheckValidBallPlayer2();
    } else {
        AiShootObject->TurnOnAi();
    }
    SwerveOff();
}

void CueBall::CheckValidBallPlayer2() {
    if (const auto icon = secondPlayersHintIcon(foulMan->ValidBall())) foulMan->ShowHintBall(*icon);
}

void CueBall::RotateAllBalls() {
    for (const Ref<Ball>& ball : _balls) ball->object().send(table_messages::CalmDown);
}

void CueBall::AddToReset(Ball& ball) {
    _resetBalls.emplace_back(ball);
}

void CueBall::ResetColoredBalls() {
    // The list is emptied before the first Reset(), so each entry is reset once and a ball added
    // meanwhile waits for the next call.
    for (const Ref<Ball>& ball : std::exchange(_resetBalls, {})) ball->Reset();
}

void CueBall::ResetLayer() {
    // Reds leave play from the highest number down: with 5 spare, those above kLastRed - 5 go to
    // the removed layer. Potted balls keep the layer they have.
    const int lastRedInPlay = kLastRed - spareReds(store().get(keys::REDCOUNT));
    for (const Ref<Ball>& ball : _balls) {
        if (ball->IsPotted()) continue;
        const bool isSpare = isRed(ball->Count()) && ball->Count() > lastRedInPlay;
        ball->object().layer = isSpare ? layers::kRemovedBall : layers::kObjectBall;
    }
}

void CueBall::ChangeLayer(Object& ball) {
    // Takes the aimed layer back from the ball aimed at before, as long as that one is not potted.
    ResetLayer();
    ball.layer = layers::kAimedBall;
}

void CueBall::onTriggerStay(Collider& other) {
    if (other.object().tag == tags::kPocket) _isPocketTouched = true;
}

}  // namespace snooker
