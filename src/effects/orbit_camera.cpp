/*
 * Keeps a camera on a sphere round its pivot, described by yaw, pitch and distance. Input changes
 * those three in the late frame, and place turns them into a rotation and a position. The public
 * setters end in place too, so the stored angles and the object agree.
 */
#include "effects/orbit_camera.hpp"

#include "engine/platform/input.hpp"

namespace snooker {
namespace {

// What counts as a full unit of input.
constexpr float kNotchesPerUnit = 10;
constexpr float kPixelsPerUnit = 10;

Vec2 turnInput() {
    Vec2 turn = input().arrows();
    if (input().pointer().held || input().key("mouse right").held) {
        turn += input().pointerDelta() * Vec2(1, -1) / kPixelsPerUnit;
    }
    // Arrows and drag share one limit per axis: a drag of 25 pixels counts as 1, not 2.5.
    return glm::clamp(turn, -1.0F, 1.0F);
}

}  // namespace

void OrbitCamera::Setup() {
    const Vec3 angles = object().euler();
    SetOrbitPoint(angles.y, angles.x, distance);
}

void OrbitCamera::SetOrbitPoint(float xAngle, float yAngle, float newDistance) {
    x = xAngle;
    y = yAngle;
    distance = newDistance;
    place();
}

void OrbitCamera::SetOrbitPosition(Vec3 position, Vec3 up) {
    object().setPosition(position);
    object().lookAt(pivot(), up);
    const Vec3 angles = object().localEuler();
    SetOrbitPoint(angles.y, angles.x, glm::distance(position, pivot()));
}

void OrbitCamera::onLateFrame() {
    if (!target) return;
    const bool shifted = input().key("left shift").held || input().key("right shift").held;
    const float modifier = shifted ? shiftKeyModifier : 1;

    const float wheel = input().wheel() / kNotchesPerUnit;
    if (wheel != 0) {
        // Zoom quickens with distance: at 100 of 200 the default pace is 50.5, so a wheel input of
        // 0.1 moves 10.1.
        const float pace = lerp(minDistanceSpeed, maxDistanceSpeed, distance / maxDistance);
        distance =
            std::clamp(distance - modifier * wheel * pace * zoomSpeed, minDistance, maxDistance);
    }
    const Vec2 turn = turnInput() * (modifier * speed);
    x += turn.x;
    y += turn.y;
    if (wheel != 0 || turn != Vec2(0) || pivot() != previousTargetPos) place();
    previousTargetPos = pivot();
}

void OrbitCamera::place() {
    // The rotation must be set first, because forward() below is read from it.
    object().setEuler({y, x, 0});
    object().setPosition(pivot() - object().forward() * distance);
}

}  // namespace snooker
