/*
 * Keeps a local pose for each object and works out the world pose from the parents when it is
 * asked for. The world setters turn their value into the parent's space and pass it to the local
 * setters, which refuse bad values and call invalidatePose. That marks the whole subtree stale,
 * and the next read brings the chain of parents up to date first.
 */
#include "engine/core/transform.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {
namespace {

/// Division in which an axis that is scaled to nothing gives 0.
Vec3 unscale(Vec3 v, Vec3 scale) {
    // A world scale of 6 under a parent scale of 2 gives 3, and under 0 gives 0 instead of
    // infinity.
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void Transform::setLocalPosition(Vec3 position) {
    if (position == local_.position || !accepts(isFinite(position), "position")) return;
    local_.position = position;
    invalidatePose();
}

void Transform::setLocalRotation(Quat rotation) {
    if (!accepts(isFinite(rotation), "rotation")) return;
    // As it is kept: a turn worked out anew from the same inputs then leaves the pose as it was.
    const Quat kept = glm::normalize(rotation);
    if (kept == local_.rotation) return;
    local_.rotation = kept;
    invalidatePose();
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == local_.scale || !accepts(isFinite(scale), "scale")) return;
    local_.scale = scale;
    invalidatePose();
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent_ != nullptr ? parent_->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    // The conjugate is the inverse only because kept rotations have unit length.
    setLocalRotation(parent_ != nullptr ? glm::conjugate(parent_->rotation()) * rotation
                                        : rotation);
}

void Transform::lookAt(Vec3 point, Vec3 upward) {
    const Vec3 direction = normalized(point - position());
    if (direction != kZero) setRotation(lookRotation(direction, upward));
}

Vec3 Transform::toWorld(Vec3 localPoint) const {
    const Pose& own = pose();
    return own.position + own.rotation * (localPoint * own.scale);
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
    const Pose& own = pose();
    // Undoes toWorld in reverse order: with no turn, origin 10 and scale 2, world 16 becomes 3.
    return unscale(glm::conjugate(own.rotation) * (worldPoint - own.position), own.scale);
}

Mat4 Transform::matrix() const {
    const Pose& own = pose();
    Mat4 result = glm::mat4_cast(own.rotation);
    // Scaling the columns applies the scale before the turn, as toWorld does.
    for (int axis = 0; axis < 3; ++axis) result[axis] *= own.scale[axis];
    result[3] = Vec4(own.position, 1);
    return result;
}

void Transform::setWorldPose(Vec3 position, Quat rotation, Vec3 scale) {
    setPosition(position);
    setRotation(rotation);
    setLocalScale(parent_ != nullptr ? unscale(scale, parent_->scale()) : scale);
}

void Transform::invalidatePose() {
    worldIsStale_ = true;
    ++poseVersion_;
    // Goes down even if this pose was stale already, since the children's versions must change
    // with each move.
    for (Object* child : children_) child->invalidatePose();
}

void Transform::updateWorldPose() const {
    // Needs a parent, which pose() has checked. These calls refresh the parent's own pose first if
    // it is stale.
    world_ = {parent_->toWorld(local_.position), parent_->rotation() * local_.rotation,
              parent_->scale() * local_.scale};
    worldIsStale_ = false;
}

bool Transform::accepts(bool finite, const char* what) const {
    if (!finite) {
        logError("\"{}\" was given a {} that is not finite", static_cast<const Object*>(this)->name,
                 what);
    }
    return finite;
}

}  // namespace engine
