// The cue ball out of play: the in-off, its return, and ball in hand.
#include "table/cue_ball.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "rules/foul_judge.hpp"
#include "rules/frame_opener.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "shared/match_mode.hpp"
#include "table/aiming_guide.hpp"
#include "table/camera_controller.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_ball_in_hand_rules.hpp"
#include "table/cue_ball_rules.hpp"
#include "table/event_bus.hpp"
#include "table/swerve.hpp"
#include "table/tags.hpp"

#include <optional>
#include <utility>

namespace snooker {
namespace {

constexpr float kReplaceSeconds = 0.1F;
/// From the start of ball in hand until the D takes a press.
constexpr float kDeeDelay = 0.5F;
constexpr float kPointerReach = 500;

}  // namespace

// isWhitePotted lets one drop start one CueBallPocketWait(): further sensor entries return early
// until ResetCueBallLoop() or ReplaceWhiteBallByAI() clears it.
void CueBall::onTriggerEnter(Collider& other) {
    if (other.object().name != names::kPotSensor || isWhitePotted) return;
    // From this moment, and not only from the foul, the shot is held open.
    isWhitePotted = true;
    // While this is set, steer() gets no steering and onContact() ignores what the ball meets.
    isInOff_ = true;
    spinclass->stopGliding();
    startRoutine(CueBallPocketWait());
}

// The foul comes after inOffSeconds() and the return kReplaceSeconds later: 1 + 0.1 = 1.1 seconds
// after the drop, or 1.5 + 0.1 = 1.6 in a challenge match.
Routine CueBall::CueBallPocketWait() {
    const bool isChallenge = isChallengeMatch();
    co_await seconds(inOffSeconds(isChallenge));
    if (isChallenge) {
        BottomPanel->setActive(false);
    } else {
        const InOffHand hand =
            inOffHand(gameDef->CurrentPlayer(), gameDef->IsHotseat(), isOn(keys::Practice));
        // Must be set before ReplaceWhiteBall() below, which reads it to choose who places the
        // ball. A challenge match leaves it as it was.
        IS_CURRENT_PLAYER = hand.byPlayerOne;
        if (hand.showsStartMessage) StartMessage->setActive(true);
        if (hand.achievement) GM->awardOnce(*hand.achievement);
    }
    PauseBtn->setActive(false);
    foulMan->setCueBallFoul();
    GM->ShowFoulMessage();
    // Arms a single return to the spot; returnToSpot() uses it up.
    isBallReset = true;
    isCueMovement = true;
    GameStartTrigger->enableCuePlacing();
    co_await ReplaceWhiteBall(kReplaceSeconds);
}

// Does not arm isBallReset, so the ball goes back to the spot only if an earlier in-off left that
// flag set.
void CueBall::ExplicitCueballReplace() {
    startRoutine(ReplaceWhiteBall(0.5F));
}

// Ends in one of two ways: the computer's placement, or ball in hand. If returnToSpot() has
// already run here, its second call from giveBallInHand() does nothing.
Routine CueBall::ReplaceWhiteBall(float wtime) {
    co_await seconds(wtime);
    if (IS_CURRENT_PLAYER) {
        showDee(false);
        raise(events::OnCueBallReset);
        returnToSpot();
        if (computerPlaces(IS_CURRENT_PLAYER, gameDef->IsHotseat(), isOn(keys::Practice))) {
            co_await ReplaceWhiteBallByAI();
            co_return;
        }
    }
    giveBallInHand();
}

Routine CueBall::WaitForReplaceByRemotePlayer(float tm) {
    co_await seconds(tm);
    giveBallInHand();
}

// The ball never becomes a ghost here, as setInHand() is not called. isWhitePotted stays set for
// 0.1 + 0.4 = 0.5 seconds more.
Routine CueBall::ReplaceWhiteBallByAI() {
    co_await seconds(0.1F);
    GameStartTrigger->disableCuePlacing();
    raise(events::OnCueBallPocket);
    _CamPosition::CanFollow = false;
    co_await seconds(0.4F);
    isWhitePotted = false;
    (isChallengeMatch() ? BottomPanel : PauseBtn)->setActive(true);
}

void CueBall::giveBallInHand() {
    CameraController::Instance->ActivateFollowCamera(false);
    if (!isChallengeMatch()) ballRepositionButton->setActive(true);
    WhiteReset();
    returnToSpot();
}

void CueBall::returnToSpot() {
    // Reads and clears the flag in one step, so a repeated call cannot move a ball that has been
    // put elsewhere since.
    if (!std::exchange(isBallReset, false)) return;
    body_->sleep();
    const std::vector<Vec3> balls = ballPositionsBut(object());
    object().setPosition(freePlaceBySpot(TempWiteBall->position(), balls, dee()));
}

void CueBall::WhiteReset() {
    // The next contact then counts as the shot's first for ballLeaving() and cushionLeave().
    ballHit = 0;
    // isRestarting has to be true by the time ResetCueBallLoop() reaches its loop, or the loop
    // would end at once.
    setInHand(true);
    // Only the picture is switched on here; showDee(true) sees to the collider, which
    // pointerOnDee() has to hit, after kDeeDelay.
    Dee->get<Visual>().setEnabled(true);
    raise(events::OnCueBallReset);
    startRoutine(ResetCueBallLoop());
    setCurrentCloth();
}

/// In hand it is a ghost, which neither pushes a ball nor stops one that still rolls.
void CueBall::setInHand(bool inHand) {
    isRestarting = inHand;
    body_->setKinematic(inHand);
    object().get<Collider>().isTrigger = inHand;
}

// Runs once a frame until CueBallPlaced() clears isRestarting, then hides the D.
Routine CueBall::ResetCueBallLoop() {
    isWhitePotted = false;
    raise(events::OnCueBallPocket);
    _CamPosition::CanFollow = false;
    co_await seconds(kDeeDelay);
    showDee(true);

    bool dragging = false;
    while (isRestarting) {
        camtop->viewport = {0, 0, 1, 1};
        followPointer(dragging);
        co_await nextFrame();
    }
    showDee(false);
    StartMessage->setActive(false);
}

// A press must meet the D on the default layers, but a running drag needs only the D's own layer,
// so it carries on over things in front. Press in frame 1: dragging, no move. Frame 2: the ball
// follows. Lifted in frame 3: it still follows, and the drag ends.
void CueBall::followPointer(bool& dragging) {
    const std::optional<Vec3> point = pointerOnDee(dLayer);
    const HandDrag drag = handDrag(dragging, isCueMovement,
                                   {.held = input().pointer().held,
                                    .overWidget = ui().isPointerOverWidget(),
                                    .ended = input().pointer().ended,
                                    .onDee = pointerOnDee(kDefaultCastLayers).has_value(),
                                    .onDeeLayer = point.has_value()});
    dragging = drag.dragging;
    Vec3 wanted = object().position();
    if (drag.follows) {
        // follows implies onDeeLayer, so point holds a value. The height comes from the spot, not
        // from where the ray hit the D.
        wanted = atHeight(*point, TempWiteBall->position().y);
        TurnRenderingOn();
        endPlacingTutorial();
    }
    // Also without a drag: a ball may have rolled up to it.
    putDownNear(wanted);
}

void CueBall::endPlacingTutorial() {
    if (!endsPlacingTutorial(isOn(keys::IsTrialMatch), isOn(keys::IsPlaceTutFirst))) return;
    store().set(keys::IsPlaceTutFirst, 1);
    after(1, [this] { ballRepositionButton->setActive(true); });
}

// A pointer held off the D clears isCueMovement, and lifting it does not restore it: only a later
// call with the pointer held on the D does.
void CueBall::D_Placing() {
    isCueMovement =
        mayMoveInHand(input().pointer().held, pointerOnDee(dLayer).has_value(), isCueMovement);
}

std::optional<Vec3> CueBall::pointerOnDee(LayerMask mask) const {
    const auto hit =
        rayCast(camtop->screenPointToRay(input().pointerPosition()), kPointerReach, mask);
    // Something else hit first on the given layers counts as a miss, so the mask decides what can
    // cover the D.
    if (!hit || hit->object().tag != tags::kDee) return std::nullopt;
    return hit->point;
}

void CueBall::putDownNear(Vec3 wanted) {
    object().setPosition(freePlaceNear(wanted, ballPositionsBut(object()), dee()));
}

void CueBall::CueBallPlaced() {
    // Has to come before the ball turns solid again: one that overlapped another ball would be
    // pushed apart from it by the physics.
    putDownNear(object().position());
    setInHand(false);
    switch (placing(gameDef->IsGameStarted())) {
        case Placing::NextShot: raise(events::OnCueBallPocket); break;
        case Placing::Frame: gameDef->SignalStartGame(); break;
    }
    after(0.1F, [this] {
        // Hidden, the guide would not take the curve away again.
        if (isNoTargetObj->IsCueEnable()) cuePredictionLine->setEnabled(true);
    });
}

// Picture and collider change together, so a hidden D takes no press.
void CueBall::showDee(bool show) {
    Dee->get<Visual>().setEnabled(show);
    Dee->get<Collider>().setEnabled(show);
}

DeeArea CueBall::dee() const {
    return {Dee->position(), deeRadius};
}

}  // namespace snooker
