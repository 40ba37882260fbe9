/*
 * Places objects relative to others once a frame, with any turn made about the vertical only.
 */
#include "table/followers.hpp"

#include "shared/keys.hpp"

namespace snooker {

void placeBeside(Object& object, Vec3 point, float yaw, Vec3 offset) {
    const Quat rotation = angleAxis(yaw, kUp);
    object.setRotation(rotation);
    object.setPosition(point + rotation * offset);
}

void setLocalYaw(Object& object, float yaw) {
    object.setLocalEuler(atHeight(object.localEuler(), yaw));
}

void _FollowCUE::onFrame() {
    // The half turn makes the object face the shot, since `toAim` faces away from it.
    placeBeside(object(), ball->position(), toAim->euler().y - 180, aimPos);
}

void PointLock::onFrame() {
    if (isOn(keys::Swerve)) object().setPosition(FollowPoint->position());
}

}  // namespace snooker
