// A camera that circles a target, turned by the arrow keys or a drag and zoomed by the wheel.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class OrbitCamera : public Component {
public:
    Ref<Object> target;  ///< Without one it looks at the origin and takes no input.
    float distance = 10;
    float speed = 2;  ///< Degrees a frame at full input.
    float zoomSpeed = 2;
    /// The zoom's pace right at the target, and at `maxDistance`.
    float minDistanceSpeed = 1;
    float maxDistanceSpeed = 100;
    float minDistance = 1;
    float maxDistance = 200;
    float shiftKeyModifier = 2.5F;

    /// Takes up the orbit at the camera's present angles.
    void Setup();
    void SetOrbitPoint(float xAngle, float yAngle, float newDistance);
    void SetOrbitPosition(Vec3 position, Vec3 up);

    void onStart() override { Setup(); }

private:
    void onLateFrame() override;
    [[nodiscard]] Vec3 pivot() const { return target ? target->position() : kZero; }
    void place();

    float x = 0;  ///< Yaw.
    float y = 0;  ///< Pitch.
    Vec3 previousTargetPos = kZero;
};

}  // namespace snooker
