/*
 * Interpolation, stepping and rotation helpers. Axes and directions go through normalized(), which
 * gives zero for a vector too short to have a direction, so angleAxis() and lookRotation() can
 * test for that and return no rotation. fromEuler() and toEuler() rely on the same order of turns
 * and must change together.
 */
#include "engine/core/math.hpp"

namespace engine {

Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t),
            lerp(from.a, to.a, t)};
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float moveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target instead of overshooting: from 0 to 5 in steps of 2 gives 2, 4,
    // 5.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

float wrapAngle(float degrees) {
    // Rounding down also serves negative angles: -90 lies in turn -1, so it becomes 270.
    const float wrapped = degrees - std::floor(degrees / 360) * 360;
    return wrapped < 360 ? wrapped : 0;  // A tiny negative angle rounds up to a whole turn.
}

float angleBetween(Vec3 a, Vec3 b) {
    if (a == kZero || b == kZero) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
    return toDegrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) *
           angleAxis(degrees.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Negated because a positive turn about x tips forward downwards.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4F) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {  // Looking straight up or down, yaw and roll are one turn.
        // The whole turn goes to yaw, and roll stays 0.
        radians.y = std::atan2(-right.z, right.x);
    }
    return {wrapAngle(toDegrees(radians.x)), wrapAngle(toDegrees(radians.y)),
            wrapAngle(toDegrees(radians.z))};
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(toRadians(degrees), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = normalized(glm::cross(up, z));
    if (x == kZero) {  // `up` is no help: take the nearest thing to the world's right.
        // Removes from kRight its part along z; when z is itself nearly kRight too little would
        // remain, so kUp takes over.
        x = std::abs(z.x) < 0.9F ? normalized(kRight - z * z.x) : normalized(glm::cross(kUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
