// A struck object ball: sent where the guide showed, or on the computer's shots toward its pocket.
#include "table/ball.hpp"

#include "opponent/computer_player.hpp"
#include "rules/match_flow.hpp"
#include "shared/sound.hpp"
#include "table/aiming_guide.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/shot_power.hpp"
#include "table/tags.hpp"

#include <utility>

namespace snooker {
namespace {

// The target's speed, as a factor of what the impact gave it.
constexpr float kPlainFactor = 2;
constexpr float kShortFactor = 0.5F;
constexpr float kSideSpinFactor = 0.8F;
constexpr float kBottomSpinFactor = 1.3F;
constexpr float kTopSpinFactor = 1.5F;
constexpr float kHardSpinFactor = 4;
constexpr float kPotAssistFactor = 2.3F;
constexpr float kMarkerFactor = 2;

constexpr float kHardSpinPower = 0.6F;  ///< A value of the power control.
constexpr float kSideSpinTorque = 70;   ///< Times the square of the cue ball's speed.
constexpr float kGlideStartFactor = 3;
constexpr float kGlideSeconds = 0.05F;
constexpr float kPotAssistSeconds = 0.5F;
/// A computer whose RANDOM_TARGET is above this gets no help from the pocket markers.
constexpr int kGreatestHelpedTarget = 4;

}  // namespace

// Both kinds of steering read `targetPosition` afresh in each step, so the heading is corrected as
// the ball moves, until a timer clears the flag.
void Ball::onStep() {
    if (isMove) {
        body_->setVelocity(toward(*body_, targetPosition) * gameDef->lineRender->tengentPrediction);
    }
    if (isMoveAITarget) redirect(*body_, toward(*body_, targetPosition));
}

// Only the ball that the guide picked out is steered, and only on its first contact, since
// `gotFirstHit` is set at the end. Any other contact sends the ball along the line of centres.
void Ball::meetCueBall(const Contact& contact) {
    const Vec3 lineOfCentres = -toward(*body_, contact.point);
    if (gameDef->lineRender->TargetBall.get() != &object() || cball->gotFirstHit) {
        // An earlier assist may still be running, and `onStep` would turn the ball back toward the
        // pocket in the next step.
        isMoveAITarget = false;
        redirect(*body_, lineOfCentres);
        return;
    }
    if (cball->CueControl->IsMyTurn) {
        followGuide();
        if (!isPocket) playEffect(HardImpact);
    } else {
        const bool hasSteeringPoint = assistPot(lineOfCentres);
        // The exchange marks the search for a marker as done before it starts, so it runs once
        // until `cueBallStop` is cleared.
        if (!std::exchange(cball->cueBallStop, true)) getDirection(lineOfCentres, hasSteeringPoint);
    }
    cball->gotFirstHit = true;
}

void Ball::followGuide() {
    const RayCastReflection& guide = *gameDef->lineRender;
    const Vec3 path = toward(*body_, guide.targetDestination);
    const float power = cball->lastShootForce;
    switch (cball->lastUsedSpin) {
        case GuideSpin::Left:
        case GuideSpin::Right:
            redirect(*body_, path, kSideSpinFactor);
            body_->addTorque(kUp * (squaredLength(cball->body().velocity()) * kSideSpinTorque));
            break;
        case GuideSpin::Bottom:
            // A power of exactly 0.6 already counts as hard: the factor jumps from 1.3 to 4, the
            // same as for top spin.
            redirect(*body_, path, power >= kHardSpinPower ? kHardSpinFactor : kBottomSpinFactor);
            break;
        case GuideSpin::Top:
            redirect(*body_, path, power >= kHardSpinPower ? kHardSpinFactor : kTopSpinFactor);
            break;
        case GuideSpin::None:
            if (isSoftGlide(guide.ExtendedPower, power)) {
                glide();
            } else {
                const bool isShort = guide.ExtendedPower < kSoftShotReach;
                redirect(*body_, path, isShort ? kShortFactor : kPlainFactor);
            }
            break;
    }
}

void Ball::glide() {
    const Vec3 end = gameDef->lineRender->softTargetPoint;
    // The cue ball's speed has to be read before the next line stops it, or the target would get
    // none. At a speed of 2 the target starts at 6.
    body_->setVelocity(toward(*body_, end) * (cball->body().speed() * kGlideStartFactor));
    cball->body().setVelocity(kZero);
    targetPosition = atHeight(end, kBallHeight);
    isMove = true;
    after(kGlideSeconds, [this] { isMove = false; });
}

// True only if `targetPosition` now holds the computer's pocket. After a false, which may still
// have sped the ball up, `getDirection` chooses the target if it finds a marker.
bool Ball::assistPot(Vec3 lineOfCentres) {
    if (isOn(keys::Hotseat) || fisrtStrike > 0 || !ai_script->isFirstStrike) return false;
    if (ai_script->isNoMoreOptions || !ai_script->currentPocket) {
        redirect(*body_, lineOfCentres, kPotAssistFactor);
        return false;
    }
    targetPosition = atHeight(ai_script->currentPocket->position(), kBallHeight);
    steerAtPocket(targetPosition, kPotAssistFactor);
    return true;
}

void Ball::getDirection(Vec3 dir, bool hasSteeringPoint) {
    if (store().get(keys::RANDOM_TARGET) > kGreatestHelpedTarget) return;
    const std::optional<Vec3> marker = findPocketMarker(dir);
    if (!marker) return;
    if (!hasSteeringPoint) targetPosition = *marker;
    steerAtPocket(*marker, kMarkerFactor);
}

// Casts a fan of rays around `dir` and takes the first marker from the negative end, not the one
// closest to the middle. With `theAngle` 30 and `segments` 10 the angles run from -15 to 12 in
// steps of 3.
std::optional<Vec3> Ball::findPocketMarker(Vec3 dir) const {
    const Vec3 from = object().position();
    // Integer division gives 0 when there are more segments than degrees, and with a step of 0 the
    // loop might never end. `segments` itself must not be 0.
    const int step = std::max(1, theAngle / segments);
    for (int angle = -theAngle / 2; angle < theAngle / 2; angle += step) {
        const Vec3 reach = normalized(angleAxis(static_cast<float>(angle), kUp) * dir) * distance;
        const auto hit = lineCast(from, atHeight(from + reach, kBallHeight), lm);
        if (hit && hit->object().tag == tags::kPocketMarker) {
            return atHeight(hit->object().position(), kBallHeight);
        }
    }
    return std::nullopt;
}

// `onStep` homes on `targetPosition` and not on `pocket`, so callers have to set that first.
// Clearing `isFirstStrike` keeps `assistPot` from helping again until it is set anew.
void Ball::steerAtPocket(Vec3 pocket, float speedFactor) {
    redirect(*body_, toward(*body_, pocket), speedFactor);
    isMoveAITarget = true;
    ai_script->isFirstStrike = false;
    after(kPotAssistSeconds, [this] { isMoveAITarget = false; });
}

}  // namespace snooker
