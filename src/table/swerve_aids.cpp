#include "table/swerve_aids.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/slider.hpp"
#include "shared/keys.hpp"
#include "table/aiming_guide.hpp"
#include "table/followers.hpp"
#include "table/swerve.hpp"

namespace snooker {
namespace {

constexpr float kReach = 100;
constexpr float kNearReach = 10;

constexpr float kGreatestSwipedAmount = 5;
constexpr float kAmountPerStep = 0.01F;
/// Far beyond anything useful: it only keeps an amount that grows in every frame finite.
constexpr float kGreatestAmount = 1e6F;

constexpr float kKeyRate = 10;
constexpr float kButtonRate = 20;
constexpr float kNearBendShare = 0.25F;
constexpr float kPastHit = 0.5F;

/// What the swerve amount is divided by in each frame.
float fadeOver(float distance) {
    if (distance > 20) return 1;
    if (distance > 15) return 0.9F;
    if (distance > 9) return 2.5F;
    return distance > 5 ? 5 : 10;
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
    if (is3dView && std::abs(angle) < 45) {
        noteSwipe("right", true);
    } else if (!is3dView && angle > 45 && angle < 135) {
        noteSwipe("Up", true);
    } else if (angle > 135 || (is3dView && angle < -135)) {
        noteSwipe("left", false);
    } else if (!is3dView && angle > -135 && angle < -45) {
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
    CenterPoint->setPosition(shortDistance
                                 ? nearPoint_ - ahead.direction * (nearDistance / 3)
                                 : ray.at(RayCastReflection::Instance->PredictDistance / 10 + 5));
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
