/*
 * While switched on, holds the camera beside the cue ball and lets a touch on the ball write the
 * contact marker's aimPos. The marker's own frame step works out the same aimPos from the spin
 * icon and places itself by it.
 */
#include "table/spin_camera.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "table/followers.hpp"

namespace snooker {
namespace {

constexpr float kTouchReach = 100;
constexpr float kNearSide = -0.45F;

}  // namespace

void SpinCamera::onStart() {
    object().get<Camera>().viewport = {0.25F, 0.25F, 0.5F, 0.5F};
}

void SpinCamera::ActivateSpinCam(bool on) {
    object().get<Camera>().setEnabled(on);
    // Switching either way drops a touch in progress, so that its old tempPos is not written to
    // the marker later.
    isDragging = false;
    _isActive = on;
}

void SpinCamera::onFrame() {
    if (!_isActive) return;
    placeBeside(object(), WhiteBall->position(), CueHelp->euler().y, Adjustment);
    followTouch();
}

void SpinCamera::followTouch() {
    auto& marker = CueHelp->get<FollowWhiteBall>();
    if (isDragging) {
        // A touch is stored in one frame and reaches the marker from the next, the last time in
        // the frame of its release.
        marker.aimPos = tempPos;
        isDragging = !input().pointer().ended;
    } else if (input().pointer().held) {
        const Ray ray = object().get<Camera>().screenPointToRay(input().pointerPosition());
        const auto hit = rayCast(ray, kTouchReach);
        if (!hit || hit->object().name != WhiteBall->name) return;
        isDragging = true;
        tempPos = {hit->point.x, hit->point.y, marker.aimPos.z};
    }
}

void FollowWhiteBall::onFrame() {
    // With multi at 0.006, an icon 50 pixels to the right gives 0.3 units.
    aimPos = {Vec2(guiCueHelp->localPosition()) * multi, kNearSide};
    placeBeside(object(), ball->position(), toAim->euler().y - 180, aimPos);
}

}  // namespace snooker
