// The host's end of a frame: takes the guest's moves to the table, and reports the table.
#include "online/wifi/wifi_table.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "online/wifi/wifi_session.hpp"
#include "rules/foul_judge.hpp"
#include "rules/frame_opener.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_state.hpp"
#include "rules/scorer.hpp"
#include "shared/sound.hpp"
#include "table/camera_controller.hpp"
#include "table/cue_ball.hpp"

namespace snooker {

using namespace wifi;

namespace {

/// By then the frame opener has done what it does by itself.
constexpr float kOpeningSeconds = 1.2F;

}  // namespace

void HostTable::onStart() {
    WifiTable::onStart();
    effectListener = [this](const Clip& clip, float volume) { relay(clip, volume); };
    after(kOpeningSeconds, [this] { offerBreak(); });
}

void HostTable::onDestroy() {
    WifiTable::onDestroy();
    effectListener = nullptr;
}

/// The host breaks first, and then the two in turn.
void HostTable::offerBreak() {
    if (store().get(keys::PLAYED_FRAME) % 2 == kGuestSide) opener->breakNo();
    isBreakOffered_ = true;
}

void HostTable::relay(const Clip& clip, float volume) const {
    const auto known = std::ranges::find(sounds, clip.name, &Clip::name);
    if (known == sounds.end()) return;
    WifiSession::send(Sound{static_cast<int>(known - sounds.begin()), volume});
}

void HostTable::commit(Move::Kind kind) {
    if (kind == Move::Kind::Place) opener->OnStartGame();
    if (kind == Move::Kind::Shoot) gui->OnCueBallShoot();
}

void HostTable::exchange() {
    observe();
    while (const std::optional<Message> message = session->nextTableMessage()) {
        hear(std::get<Move>(*message));
    }
    sendIfChanged(state_);
}

void HostTable::hear(const Move& move) {
    // A shot that has been called for, by the guest or by the clock, is played as it stands.
    if (!isInTurn(move, state_) || gui->isStriking()) return;
    takeStance(move.stance);
    commit(move.kind);
    observe();
}

FramePhase HostTable::phase() const {
    if (flow->GameOverPopup->isActive()) return FramePhase::Over;
    if (!isBreakOffered_) return FramePhase::Opening;
    if (cueBall->isInHand()) return FramePhase::InHand;
    return cueBall->IsEnable ? FramePhase::Aiming : FramePhase::Running;
}

void HostTable::observe() {
    if (std::exchange(state_.phase, phase()) != phase()) ++state_.step;
    // After an in-off the table changes hands only once the cue ball has been placed.
    const bool isAfterInOff = state_.phase == FramePhase::InHand && flow->IsGameStarted();
    if (state_.phase != FramePhase::Running) {
        state_.side = isAfterInOff ? 1 - flow->CurrentPlayer() : flow->CurrentPlayer();
    }
    state_.ballOn = cueBall->foulMan->ValidBall();
    for (const int side : {kHostSide, kGuestSide}) {
        state_.scores[side] = flow->GameMgr->GetScore(side);
        state_.bestBreaks[side] = store().get(bestBreakKey(side));
    }
    state_.timerTicks = static_cast<int>(gui->TurnTimer() * kTimerTicks);
    state_.showsFoul = gui->FoulLabel->isActive();
    state_.showsTimeOut = gui->TimeoutSprite->isActive();

    const CameraController& cameras = **CameraController::Instance;
    state_.camera = cameras.FollowCamera->isEnabled() ? cameras.followCamIndex() : -1;
    state_.cameraRotation = cameras.FollowCamera->object().rotation();
    state_.stance = currentStance();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const Object& ball = *balls[i];
        state_.balls[i] = {ball.position(), ball.rotation(), ball.get<Visual>().isEnabled()};
    }
}

}  // namespace snooker
