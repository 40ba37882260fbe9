// Prototypes of aiming: things that follow the pointer, and things that the keys move on an arc.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// Left and right move it on an arc round the world's origin. Angles are radians.
class ArcMover : public Component {
public:
    float Radius;
    float angle;
    float MoveSpeedCir;  ///< Radians a second.
    float YPos = 0.5F;
    float angleMin = -2.15F;
    float angleMax = -0.85F;

protected:
    ArcMover(float radius, float startAngle, float speed)
        : Radius(radius), angle(startAngle), MoveSpeedCir(speed) {}

    /// Turns by the keys, and returns the radius times the angle's cosine and sine.
    Vec2 turn();
};

/// Its angle runs from +x toward +z.
class _Angle_Movement : public ArcMover {
public:
    _Angle_Movement() : ArcMover(20, -1.6F, 3) {}

private:
    void onFrame() override;
};

/// Its angle runs from +z toward +x, and it faces `CenterPoint`.
class _textureFollow : public ArcMover {
public:
    _textureFollow() : ArcMover(10.3F, -2.6F, 10) {}

    Ref<Object> CenterPoint;

private:
    void onFrame() override;
};

// These two take the pointer's position as a point of the world. Where the main camera shows that
// point on the screen is their yaw in degrees.

/// Turns with the pointer's x.
class _StickMovement : public Component {
    void onFrame() override;
};

/// Turns with the pointer's y, stays level with a ball, and puts a ghost on what it faces.
class _SpineFollow : public Component {
public:
    Ref<Object> ball;
    Ref<Object> GhostBall;
    bool isMoveBlock = true;

private:
    void onFrame() override;
};

/// On a camera: drags a marker under the pointer, as far ahead as the camera stands behind z = 0.
class CamMovement : public Component {
public:
    Ref<Object> Tp;

private:
    void onFrame() override;
};

}  // namespace snooker
