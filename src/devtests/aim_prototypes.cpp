/*
 * Moves and turns objects by the arrow keys or the pointer, once a frame. The arc movers share
 * turn(), which advances the angle and returns a point in a plane; each maps its two numbers to x
 * and z in its own order.
 */
#include "devtests/aim_prototypes.hpp"

#include "devtests/debug_rays.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"

namespace snooker {
namespace {

Vec3 projectedPointer() {
    const Ref<Camera> camera = Camera::main();
    return camera->worldToScreen({input().pointerPosition(), 0});
}

}  // namespace

Vec2 ArcMover::turn() {
    // Clamped in every frame, so a start angle outside the limits moves to the nearer one on the
    // first.
    angle = std::clamp(angle + input().arrows().x * deltaTime() * MoveSpeedCir, angleMin, angleMax);
    return Radius * Vec2(std::cos(angle), std::sin(angle));
}

void _Angle_Movement::onFrame() {
    const Vec2 point = turn();
    object().setPosition({point.x, YPos, point.y});
}

void _textureFollow::onFrame() {
    const Vec2 point = turn();
    object().setPosition({point.y, YPos, point.x});
    // Comes after the move, so that it faces the centre from its new place.
    object().lookAt(CenterPoint->position());
}

void _StickMovement::onFrame() {
    object().setEuler({0, projectedPointer().x, 0});
}

void _SpineFollow::onFrame() {
    if (const auto hit = showRayAhead(object())) GhostBall->setPosition(hit->point);
    if (!isMoveBlock) return;
    logInfo("spin fl");
    object().setEuler({0, projectedPointer().y, 0});
    // Keeps its own x and y and takes only z from the ball.
    object().setPosition({Vec2(object().position()), ball->position().z});
}

void CamMovement::onFrame() {
    logInfo("cam move");
    if (!input().pointer().held) return;
    const Vec3 pointer{input().pointerPosition(), -object().position().z};
    Tp->setPosition(object().get<Camera>().screenToWorld(pointer));
    Tp->setRotation(kNoRotation);
}

}  // namespace snooker
