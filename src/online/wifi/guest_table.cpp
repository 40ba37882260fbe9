// The guest's end of a frame. Its table has no physics and no scorer, and strikes no ball: it is
// led through the host's phases, and only its controls and its guide work by themselves.
#include "online/wifi/wifi_table.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text.hpp"
#include "online/wifi/wifi_session.hpp"
#include "rules/foul_judge.hpp"
#include "rules/frame_opener.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "rules/scorer.hpp"
#include "shared/sound.hpp"
#include "table/camera_controller.hpp"
#include "table/cue_ball.hpp"
#include "table/cue_stick.hpp"

namespace snooker {

using namespace wifi;

void GuestTable::onStart() {
    WifiTable::onStart();
    physics().isSimulating = false;
    flow->GameMgr->setEnabled(false);  // Before its start, so it never hears of a shot.
    CueBall::isShootDone = false;      // So the cue ball never ends one.
}

void GuestTable::onDestroy() {
    WifiTable::onDestroy();
    physics().isSimulating = true;
}

void GuestTable::commit(Move::Kind kind) {
    WifiSession::send(Move{state_.step, kind, currentStance()});
    isCommitted_ = true;
}

/// Before the frame, in which the shadows, the cue and the guide take their places by the balls.
void GuestTable::onStep() {
    isSetUp_ = isSetUp_ || cueBall->isInHand();
    while (canFollow()) {
        const std::optional<Message> message = session->nextTableMessage();
        if (!message) break;
        if (const auto* next = std::get_if<Snapshot>(&*message)) follow(*next);
        if (const auto* sound = std::get_if<Sound>(&*message)) {
            playEffect(sounds.at(sound->clip), sound->volume);
        }
    }
}

/// After a stall many messages come at once, and the table needs a frame to take the ball in hand.
bool GuestTable::canFollow() const {
    return isSetUp_ && state_.phase != FramePhase::Over &&
           (state_.phase != FramePhase::InHand || cueBall->isInHand());
}

void GuestTable::exchange() {
    if (isOwnTurn() && !isCommitted_) {
        sendIfChanged(Move{state_.step, Move::Kind::Adjust, currentStance()});
    }
}

void GuestTable::follow(const Snapshot& next) {
    const Snapshot before = std::exchange(state_, next);
    const bool isNewPhase = state_.phase != before.phase;
    if (isNewPhase) enterPhase(before.phase);

    // On its own turn this device is ahead of the host.
    const bool leads = isOwnTurn() && !isNewPhase;
    showBalls(!leads || state_.phase != FramePhase::InHand);
    if (!leads && state_.phase == FramePhase::Aiming) takeStance(state_.stance);
    showScores();
    showCamera(before.camera);
}

void GuestTable::enterPhase(FramePhase before) {
    const bool isInPlay = state_.phase == FramePhase::Aiming || state_.phase == FramePhase::Running;
    if (isInPlay && cueBall->isInHand()) {
        if (!flow->IsGameStarted()) flow->GameMgr->tossPlayer = announcedSide_ = state_.side;
        opener->OnStartGame();
    }
    if (state_.phase == FramePhase::InHand && !cueBall->isInHand()) {
        startRoutine(cueBall->WaitForReplaceByRemotePlayer(0));
    } else if (state_.phase == FramePhase::Aiming && before == FramePhase::Running) {
        gui->ShootPan->setActive(true);
        cueBall->Aim();
        if (std::exchange(announcedSide_, state_.side) != state_.side)
            flow->ChangeTurn(state_.side);
    } else if (state_.phase == FramePhase::Running && before == FramePhase::Aiming) {
        showStrike();
    }
    flow->GameMgr->ActivePlayer = state_.side;
}

void GuestTable::showStrike() {
    cueBall->IsEnable = false;
    cueBall->SwerveOff();
    flow->cue->get<Cue>().RenderCue(false);
    flow->ResetCue();
    gui->putControlsAway();
}

void GuestTable::showBalls(bool withCueBall) {
    for (std::size_t i = withCueBall ? 0 : 1; i < balls.size(); ++i) {
        const Snapshot::Ball& ball = state_.balls[i];
        balls[i]->setPosition(ball.position);
        balls[i]->setRotation(glm::normalize(ball.rotation));
        balls[i]->get<Visual>().setEnabled(ball.isVisible);
    }
}

void GuestTable::showScores() {
    if (flow->IsGameStarted()) flow->GameMgr->setScores(state_.scores);
    flow->P1BreakScore->text = std::to_string(state_.bestBreaks[kHostSide]);
    flow->P2BreakScore->text = std::to_string(state_.bestBreaks[kGuestSide]);
    cueBall->foulMan->setValidBall(state_.ballOn);

    constexpr float kEndOfTick = 0.99F;
    gui->setTurnTimer(
        std::min((static_cast<float>(state_.timerTicks) + kEndOfTick) / kTimerTicks, 1.0F));
    gui->FoulLabel->setActive(state_.showsFoul);
    gui->TimeoutSprite->setActive(state_.showsTimeOut);
}

void GuestTable::showCamera(int before) {
    CameraController& cameras = **CameraController::Instance;
    if (state_.camera < 0) {
        if (before >= 0) cameras.ActivateFollowCamera(false);
        return;
    }
    if (state_.camera != before) {
        cameras.LastPocketTargetIndex = state_.camera;
        cameras.SetCameraExplicitly(true, CameraController::kAimedPocket);
    }
    cameras.FollowCamera->object().setRotation(glm::normalize(state_.cameraRotation));
}

}  // namespace snooker
