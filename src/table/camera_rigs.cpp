/*
 * Moves the table's cameras by touch and turns them after balls. Two components detect a ball, by
 * contact or by trigger, store it in a partner and raise a static flag; the partner reads that
 * flag in its own updates and turns toward the ball. The trigger's flag falls again after the ball
 * has left, while the contact's flag stays up until other code clears it. The swipe and drag
 * components look at the first touch only.
 */
#include "table/camera_rigs.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/path.hpp"
#include "rules/game_display.hpp"
#include "table/camera_controller.hpp"
#include "table/cue_aiming.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

/// A swipe to the right goes backward along the path.
constexpr float kSwipeGain = -1.0F / 35;
constexpr float kSlideOnSeconds = 1;
constexpr float kFollowOnSeconds = 0.5F;

// The heights between which drags move the camera point, in units, and its speed, in units a
// second.
constexpr float kHighestPoint = 22;
constexpr float kLowestPoint = 12;
constexpr float kClimbSpeed = 50;

/// The orthographic camera sees this many units from the middle to the top, from above the table.
constexpr float kOverheadHalfHeight = 23.5F;
constexpr Vec3 kOverheadPlace{4.8F, 50, -8.8F};

}  // namespace

void CameraAnimation::onFrame() {
    if (!input().touches().empty()) {
        const Touch& touch = input().touches().front();
        if (touch.phase == TouchPhase::Ended) after(kSlideOnSeconds, [this] { isMoved = false; });
        if (touch.phase == TouchPhase::Moved) {
            isMoved = true;
            DeltaPos = touch.delta;
        }
    }
    if (isMoved) {
        // A swipe delta of 35 pixels at speed 0.3 in a frame of 0.02 seconds moves the percentage
        // by -0.006. The last delta goes on acting after the release, until the timer above clears
        // `isMoved`.
        percentage = clamp01(percentage + DeltaPos.x * speed * deltaTime() * kSwipeGain);
        takePlace();
    }
    if (percentage == 0 || percentage == 1) percentage = 1 - percentage;
}

void CameraAnimation::takePlace() {
    putOnPath(object(), movePath, percentage);
    putOnPath(*lookTarget, lookPath, percentage);
    // The target has to be moved first, or the camera would face where it stood before.
    object().lookAt(lookTarget->position());
}

void _CamPosition::onFrame() {
    if (GUImgr->isEyeOn()) return;
    if (!CanFollow) object().setPosition(CamPosition->position());
    object().lookAt((CanFollow ? ShootTarget : AimPosition)->position());
}

void _ShootTargetFollow::onContact(const Contact& contact) {
    // Once a ball is being followed, later contacts are ignored, so the camera stays with the
    // first one.
    if (contact.other.object().tag != tags::kBall || _CamPosition::CanFollow) return;
    CamPos->ShootTarget = contact.other.object();
    _CamPosition::CanFollow = true;
}

void _Follow_T_Ball::onStep() {
    if (isFollow && AimPosition) {
        const Quat wanted = lookRotation(AimPosition->position() - object().position());
        // Each step makes a share of the turn that is left, so the camera slows as it nears the
        // ball. With a damping of 5 and a step of 0.02 seconds the share is a tenth.
        object().setRotation(slerp(object().rotation(), wanted, deltaTime() * damping));
    } else if (*CameraController::Instance &&
               CameraController::Instance->followCamIndex() == CameraController::kOverhead) {
        object().lookAt(TopViewTarget->position());
    }
}

void _TargetFix::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::kBall || _Follow_T_Ball::isFollow) return;
    if (!*CameraController::Instance ||
        CameraController::Instance->followCamIndex() == CameraController::kOverhead)
        return;
    FollowBall->AimPosition = other.object();
    _Follow_T_Ball::isFollow = true;
}

void _TargetFix::onTriggerExit(Collider& other) {
    if (other.object().tag != tags::kBall || !_Follow_T_Ball::isFollow) return;
    // The departure of any ball starts this, not just of the one followed. Until the delay is over
    // `isFollow` stays true, and a ball that enters meanwhile is not taken up.
    after(kFollowOnSeconds, [this] {
        FollowBall->AimPosition = nullptr;
        _Follow_T_Ball::isFollow = false;
    });
}

void _CamPointMax::onStep() {
    if (input().touches().empty()) {
        deltaPosition.reset();
        return;
    }
    const Touch& touch = input().touches().front();
    const bool mayMove = Gestures_Cue::isCueMove && Gestures_Cue::IsSpine &&
                         Gestures_Cue::moveCamera && !Gestures_Cue::isSpinOn;
    if (touch.phase != TouchPhase::Moved || !mayMove || !aimingArea().contains(touch.position)) {
        return;
    }
    if (!deltaPosition) deltaPosition = touch.position;
    // Measured from where the drag began, so a finger that reverses goes on moving the camera the
    // old way until it passes its starting point. The first moved step gives 0 and moves nothing.
    const Vec2 drag = touch.position - *deltaPosition;
    if (std::abs(drag.y) > std::abs(drag.x)) move(drag.y > 0);
}

void _CamPointMax::move(bool upward) {
    const float height = object().position().y;
    // The limit is tested before the move, so one step may overshoot it: from 22 exactly, a step
    // of 0.02 seconds still climbs to 23.
    if (upward ? height > kHighestPoint : height < kLowestPoint) {
        isTopSide = !upward;
        isButtomSide = upward;
    } else {
        object().translate((upward ? kUp : -kUp) * (kClimbSpeed * deltaTime()));
    }
}

void ResizeCamera::onCreate() {
    object().get<Camera>().orthographicSize = kOverheadHalfHeight;
    object().setLocalPosition(kOverheadPlace);
}

}  // namespace snooker
