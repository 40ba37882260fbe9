// The cue ball's set-up, and the start and end of a game.
#include "table/cue_ball.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line.hpp"
#include "frontend/room_messages.hpp"
#include "rules/match_flow.hpp"
#include "shared/keys.hpp"
#include "shared/match_mode.hpp"
#include "table/ball.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball_break_rules.hpp"
#include "table/event_bus.hpp"
#include "table/free_place.hpp"
#include "table/table_messages.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr ClothPresets kCueBallCloth{
    .smooth = {.drag = 0.7F, .mass = 0.36F, .angularDrag = 1},
    .rough = {.drag = 0.9F, .mass = 0.7F, .angularDrag = 1.2F},
};

}  // namespace

const MessageTable& CueBall::messages() const {
    static const MessageTable table{
        {table_messages::SwerveOff, &CueBall::SwerveOff},
        {table_messages::ResetDirectionLine, &CueBall::ResetDirectionLine},
        {table_messages::disableSpinIcon, &CueBall::disableSpinIcon},
        {table_messages::GetAim, &CueBall::GetAim},
        {table_messages::TimeOut, &CueBall::TimeOut},
        {table_messages::AddToReset, &CueBall::AddToReset},
        {table_messages::ResetColoredBalls, &CueBall::ResetColoredBalls},
        {table_messages::RotateToTheTarget, &CueBall::RotateToTheTarget},
    };
    return table;
}

void CueBall::onCreate() {
    body_ = object().get<Body>();
}

void CueBall::onStart() {
    // Without the automatic break this search is skipped, and `verifyPosition` has only the
    // markers that the list already held.
    if (store().get(keys::AUTOBREAK) == 1) tempPlacementPos = findAllWithTag(tags::kBreakMarker);
    cuePredictionLine = Ref<Object>(findObject(names::kSpinCurve))->get<Visual>();
    TempWiteBall = findObject(names::kCueBallSpot);
    shadow = instantiate(shadowPrefab, *ShadowParent);
    showDee(false);
    InitBalls();
    setCurrentCloth();
    _CamPosition::CanFollow = false;
}

// Needs an object named after each number, and stores the balls in that order. It has to run
// before any red has moved, because a red's place in the scene becomes the place it is reset to.
void CueBall::InitBalls() {
    gameDef->setIsRedBallCollisionOff(true);
    for (int number = kFirstRed; number <= GameDefination::BallCount; ++number) {
        Ball& ball = Ref<Object>(findObject(std::to_string(number)))->get<Ball>();
        // Colours take their spot from the table instead: yellow has index 0, and black, five
        // numbers on, has index 5.
        ball.ResetPos =
            isColour(number) ? kColourSpots[number - kYellow] : ball.object().position();
        _balls.emplace_back(ball);
    }
    ResetAllBalls();
}

void CueBall::onFrame() {
    // The tabletop's collider and the visible D exclude each other, and this is settled anew in
    // each frame.
    TabletopCol->setActive(!Dee->get<Visual>().isEnabled());
}

void CueBall::setCurrentCloth() {
    kCueBallCloth.applyTo(*body_);
}

void CueBall::AddEventToBalls() {
    for (const Ref<Ball>& ball : _balls) {
        gameDef->ListenerMgr->RegisterListener(ball->object(), events::OnCueBallAim);
    }
}

void CueBall::setRandomPosition() {
    // Set even when no automatic break follows and the ball stays where it is.
    isShootDone = true;
    if (store().get(keys::AUTOBREAK) != 1) return;
    const int choice =
        rng().integer(0, lastComputerBreakMarker(static_cast<int>(tempPlacementPos.size())));
    // The markers are those that `onStart` collected; with none, `at` throws.
    object().setPosition(tempPlacementPos.at(choice)->position());
}

void CueBall::StartGame() {
    MenuCam.send(room_messages::Deactivate);
    Restart();
    TurnRenderingOn();
    WhiteReset();
}

// The order matters. The other balls go back first, because `verifyPosition` looks for a place
// that is free among them as they now stand. The body is put to sleep so that the last shot's
// motion does not carry on from the new place, and the aim comes last, when the ball is there.
void CueBall::Restart() {
    raise(events::OnCueBallRestart);
    ResetAllBalls();
    body_->sleep();
    object().setPosition(verifyPosition());
    Aim();
}

void CueBall::EndGame() {
    Restart();
    MenuCam->setActive(true);
    MenuCam.send(room_messages::fadeIn);
    // This has to follow `Restart`, which ends in an aim and so leaves the ball ready to accept a
    // strike.
    IsEnable = false;
}

// Resets the object balls a second after the call; unlike `Restart`, it neither moves the cue ball
// nor aims.
Routine CueBall::RestartRoutine() {
    co_await seconds(1);
    raise(events::OnCueBallRestartFinished);
    ResetAllBalls();
}

void CueBall::ResetAllBalls() {
    for (const Ref<Ball>& ball : _balls) ball->Reset();
}

// A free break marker comes first; failing that, the search goes on around the cue ball's own spot
// within the D. The cue ball leaves itself out of the positions, or its old place would count as
// occupied.
Vec3 CueBall::verifyPosition() const {
    const std::vector<Vec3> balls = ballPositionsBut(object());
    std::vector<Vec3> markers;
    for (const Ref<Object>& marker : tempPlacementPos) markers.push_back(marker->position());
    if (const std::optional<Vec3> marker = freeBreakMarker(markers, balls)) return *marker;
    return freePlaceBySpot(TempWiteBall->position(), balls, dee());
}

std::vector<Vec3> CueBall::ballPositionsBut(const Object& ball) const {
    std::vector<Vec3> positions;
    // The cue ball is not among `_balls`, so it is added by hand. Balls are told apart by address,
    // not by number or place.
    if (&ball != &object()) positions.push_back(object().position());
    for (const Ref<Ball>& other : _balls) {
        if (&other->object() != &ball) positions.push_back(other->object().position());
    }
    return positions;
}

void CueBall::TurnRenderingOn() {
    object().get<Visual>().setEnabled(true);
    // The shadow is an object of its own and does not follow the ball's visibility. It exists only
    // once `onStart` has run.
    shadow->get<Visual>().setEnabled(true);
}

void CueBall::raise(const Event& event) {
    gameDef->ListenerMgr->RaiseEvent(event);
}

bool CueBall::isHumanSide() const {
    // In a challenge match this holds whatever `IsMyTurn` says.
    return CueControl->IsMyTurn || isChallengeMatch();
}

}  // namespace snooker
