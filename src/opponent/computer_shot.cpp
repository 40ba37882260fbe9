// How the computer strikes: straight, on the break, or off a cushion when its way is blocked.
#include "opponent/computer_player.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "rules/match_flow.hpp"
#include "table/camera_controller.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/event_bus.hpp"
#include "table/table_messages.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

// Seconds.
constexpr float kThinkSeconds = 0.6F;
constexpr float kAimSeconds = 1;
constexpr float kSearchSeconds = 1.5F;
constexpr float kDodgeSeconds = 0.3F;

constexpr Vec3 kBreakDirection{1.1F, 0, 0};
/// With less, the cue ball would stop short of the reds on the rough cloth.
constexpr float kLeastBreakForce = 6000;
/// Added to the aim of a rebound shot that would run into a pocket or the wrong ball.
constexpr Vec3 kSidestep{-0.1F, 0, 0};

constexpr float kSweepRadius = 0.55F;
constexpr float kSweepReach = 500;
constexpr float kPocketReach = 100;
constexpr float kSearchStep = 12;  ///< Degrees a frame.
constexpr float kDodgeStep = 10;   ///< Degrees.
constexpr int kMostDodges = 10;

/// The angles, in degrees, at which a ball is worth a rebound.
struct AngleBand {
    float above;
    float below;

    [[nodiscard]] bool suits(Vec3 aim, const Object& ball) const {
        const float angle = angleBetween(aim, ball.position());
        return angle > above && angle < below;
    }
};
constexpr AngleBand kRedBand{20, 70};
constexpr AngleBand kColourBand{23, 65};

bool isColourBall(const Object& object) {
    return isColour(ballNumber(object.name));
}

/// What a ball sent from one point toward another meets first, or null.
const Object* firstInTheWay(Vec3 from, Vec3 to, LayerMask layers) {
    const auto hit = sphereCast({from, to - from}, kSweepRadius, kSweepReach, layers);
    return hit ? &hit->object() : nullptr;
}

}  // namespace

Routine AIShoot::AiShootCue(Vec3 dir, float force) {
    isFirstStrike = true;
    co_await seconds(kThinkSeconds);
    if (IsFirstAIBreak) dir = kBreakDirection;
    cueStickObject->LookAtTarget(lookRotation(atHeight(-dir, 0)));
    co_await seconds(kAimSeconds);

    CameraController::Instance->SetCameraExplicitly(true, CameraController::kAimedPocket);
    CueBallObject.send(table_messages::disableSpinIcon);
    CueBallObject->playCueStickHit();
    if (IsFirstAIBreak) {
        push(dir * std::max(rng().real(force / 3, force), kLeastBreakForce));
    } else if (isPathBlocked()) {
        isReboundShot = isFindTarget = true;
        co_await seconds(kSearchSeconds);
        isFindTarget = false;
        co_await strikeRebound(force);
    } else {
        push(dir * force);
    }

    IsFirstAIBreak = false;
    CueBallObject->IsClampDown = false;
    CueBallObject->IsEnable = false;
    gameDef->ListenerMgr->RaiseEvent(events::OnCueBallShoot);
}

/// Turns the cue a step, and looks for a ball to play from the cushion that it pointed at.
void AIShoot::searchRebound() {
    const auto ahead = castAlongCue();
    turnCue(kSearchStep);
    if (!ahead || ahead->object().tag != tags::kCushion) return;

    const Vec3 aim = cuehelp->forward();
    if (isSINGLECOLOURMODE) {
        Object& colour = *assignColourTarget;
        const Object* met = firstInTheWay(ahead->point, colour.position(), AILAYERS);
        if (met == nullptr || (met != &colour && !kColourBand.suits(aim, colour))) return;
        if (met != &colour) targetReboundBall = colour;
        isFindTarget = false;
        return;
    }

    // For a red the first cushion will do, with or without a ball to go for.
    if (isREDMODE) isFindTarget = false;
    for (const auto& ball : isREDMODE ? RedBallArray : ColorBallArray) {
        if (!isInPlay(*ball) || !(isREDMODE ? kRedBand : kColourBand).suits(aim, *ball)) continue;
        const Object* met =
            firstInTheWay(ahead->point, ball->position(), isREDMODE ? layerMask : AILAYERS);
        if (met == nullptr || isColourBall(*met) == isREDMODE) continue;
        targetReboundBall = ball;
        isFindTarget = false;
        return;
    }
}

Routine AIShoot::strikeRebound(float force) {
    const auto hit = castAlongCue();
    if (!hit) co_return;
    const Object& ahead = hit->object();
    const Vec3 aim = cuehelp->forward();

    if (ahead.name == "REF") {
        push((aim + kSidestep) * force);
    } else if (isREDMODE) {
        if (isColourBall(ahead)) dodgeColours();
        co_await seconds(kDodgeSeconds);
        push(cuehelp->forward() * force);
    } else {
        const auto pocket = rayCast({object().position(), aim}, kPocketReach, POCKETLAYER);
        pushClearOf(pocket && pocket->object().tag == tags::kPocketMarker, force);
    }
    if (isREDMODE) co_return;

    // A colour gets a second push.
    const bool isOnAhead = isCOLORMODE ? isColourBall(ahead) : &ahead == assignColourTarget.get();
    pushClearOf(!isOnAhead, force);
}

void AIShoot::dodgeColours() {
    targetReboundBall = nullptr;
    for (int dodge = 0; dodge < kMostDodges; ++dodge) {
        const auto hit = castAlongCue();
        if (hit && !isColourBall(hit->object())) return;
        turnCue(kDodgeStep);
    }
}

void AIShoot::pushClearOf(bool hazard, float force) {
    if (hazard) targetReboundBall = nullptr;
    push((cuehelp->forward() + (hazard ? kSidestep : kZero)) * force);
}

std::optional<Hit> AIShoot::castAlongCue() const {
    return sphereCast({object().position(), -cueStick->forward()}, kSweepRadius, kSweepReach,
                      layerMask);
}

void AIShoot::turnCue(float degrees) {
    cueStick->setRotation(angleAxis(degrees, kUp) * cueStick->rotation());
}

void AIShoot::push(Vec3 force) {
    object().get<Body>().addForce(force);
}

}  // namespace snooker
