#include "table/swerve_aids.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/slider.hpp"
#include "shared/keys.hpp"
#include "table/aiming_guide.hpp"
#include "table/followers.hpp"
#include "table/swerve.hpp"

#include <array>

namespace snooker {
namespace {

// Of the casts, in units.
constexpr float kReach = 100;
constexpr float kNearReach = 10;

constexpr float kGreatestSwipedAmount = 5;
constexpr float kAmountPerStep = 0.01F;
/// Far beyond anything useful: it only keeps an amount that grows in every frame finite.
constexpr float kGreatestAmount = 1e6F;

/// How far the swerve marker moves, in units, and turns, in degrees, for each unit of the amount.
constexpr float kKeyRate = 10;
constexpr float kButtonRate = 20;
constexpr float kNearBendShare = 0.25F;
constexpr float kPastHit = 0.5F;  ///< Units.

/// Degrees: a swipe within this of an axis goes its way.
constexpr float kSwipeHalfAngle = 45;
constexpr float kSwipeCornerAngle = 180 - kSwipeHalfAngle;

/// The bend's centre lies a third of the way to a near target.
constexpr float kNearCentreDivisor = 3;
constexpr float kReachPerCentreUnit = 10;
constexpr float kLeastCentreDistance = 5;

/// Without a near target, the units from the marker to the bend's centre, by the guide's reach.
float centreDistance(float guideReach) {
    return guideReach / kReachPerCentreUnit + kLeastCentreDistance;
}

/// What the swerve amount is divided by in each frame, by the units from start to end.
struct Fade {
    float beyond;
    float divisor;
};
constexpr std::array<Fade, 4> kFades{{{20, 1}, {15, 0.9F}, {9, 2.5F}, {5, 5}}};
constexpr float kNearestFade = 10;

float fadeOver(float distance) {
    for (const Fade& fade : kFades) {
        if (distance > fade.beyond) return fade.divisor;
    }
    return kNearestFade;
}

}  // namespace

void _LocalPosition::onFrame() {
    const float fade = fadeOver(glm::distance(StartPoint->position(), EndPoint->position()));
    SwarveAmt = std::min(SwarveAmt / fade, kGreatestAmount);
    const Ray aside{object().position(), isLeftSwerve ? -object().right() : object().right()};
    if (rayCast(aside, kReach)) tempLeftBall->setPosition(aside.at(SwarveAmt));
}

void _LocalPosition::onStep() {
    if (input().touches().empty()) {
        deltaPosition.reset();
        return;
    }
    const Touch& touch = input().touches().front();
    if (!isCurveON || touch.phase != TouchPhase::Moved) return;
    if (!deltaPosition) deltaPosition = touch.position;
    const Vec2 swipe = touch.position - *deltaPosition;
    readSwipe(toDegrees(std::atan2(swipe.y, swipe.x)));
}

void _LocalPosition::readSwipe(float angle) {
    const bool is3dView = isOn(keys::CamView);
    if (is3dView && std::abs(angle) < kSwipeHalfAngle) {
        noteSwipe("right", true);
    } else if (!is3dView && angle > kSwipeHalfAngle && angle < kSwipeCornerAngle) {
        noteSwipe("Up", true);
    } else if (angle > kSwipeCornerAngle || (is3dView && angle < -kSwipeCornerAngle)) {
        noteSwipe("left", false);
    } else if (!is3dView && angle > -kSwipeCornerAngle && angle < -kSwipeHalfAngle) {
        noteSwipe("Down", false);
    }
}

void _LocalPosition::noteSwipe(const char* direction, bool isLeft) {
    Log = fmt::format("Touch Axis : {}", direction);
    if (SwarveAmt >= kGreatestSwipedAmount) return;
    *SwarveAmt += kAmountPerStep;
    isLeftSwerve = isLeft;
}

void Swervemanager::onFrame() {
    if (input().key("l").held) shift(-kKeyRate);
    if (input().key("r").held) shift(kKeyRate);
    if (input().key("k").began) ResetPosition();
}

void Swervemanager::IncreaseSwerve() {
    if (side_ != 0) shift(side_ * kButtonRate);
}

void Swervemanager::ResetPosition() {
    shift(0);
    side_ = 0;
}

void Swervemanager::shift(float rate) {
    const float amount = rate * _LocalPosition::SwarveAmt;
    object().setLocalPosition({amount, 0, 0});
    object().setLocalEuler({0, -amount, 0});
}

void SWController::setCurveDirection(int index) {
    currentSpin = swerveSide(index).value_or(currentSpin);
}

void SWController::onFrame() {
    CenterCurvePoint->setPosition(atHeight(CenterCurvePoint->position(), 0));
    const Ray ahead{object().position(), object().forward()};
    if (const auto target = rayCast(ahead, kNearReach, lmTarget)) {
        shortDistance = true;
        nearPoint_ = target->point;
        nearDistance = target->distance;
    } else if (rayCast(ahead, kReach, lm)) {
        shortDistance = false;
        ray = ahead;
    }
    CenterPoint->setPosition(
        shortDistance ? nearPoint_ - ahead.direction * (nearDistance / kNearCentreDivisor)
                      : ray.at(centreDistance(RayCastReflection::Instance->PredictDistance)));
    NewMethod();
}

void SWController::NewMethod() {
    float yaw = 0;
    if (!DontUseCurv && currentSpin != SPIN::nospin) {
        yaw = bandingPower * PowerSlider->value() * (currentSpin == SPIN::leftspin ? 1 : -1);
    }
    setLocalYaw(object(), yaw);
    setLocalYaw(*CenterCurvePoint, -yaw * (shortDistance ? kNearBendShare : 1));
}

void SWTargetBallController::onFrame() {
    const float radius = object().get<SphereCollider>().radius() / 2;
    const auto hit = sphereCast({object().position(), object().forward()}, radius, kReach, lm);
    if (hit) ghostball->setPosition(hit->point + ghostball->forward() * kPastHit);
}

}  // namespace snooker
