// Test scripts that steer the body of the ball they sit on toward a target.
#pragma once

#include "engine/core/layers.hpp"
#include "shared/game.hpp"

namespace snooker {

/// A press sends the ball at the target, and it is steered until it enters a ball's trigger.
class SteeringTest : public Component {
public:
    Ref<Object> Temp_Target;
    float temp_Force = 0;  ///< The push, and the most that the steering may add in a frame.
    LayerMask lm;
    Vec3 tp1 = kZero;

    float tempMag = 0;  ///< How far it looks ahead.
    float distx = 0;    ///< From `tp1`.
    bool isShoot = false;

    [[nodiscard]] float GetStrength() const;
    void onTriggerEnter(Collider& other) override;

private:
    void onFrame() override;
    void getError();
};

class _PhyTraveltest : public SteeringTest {};
class _SwerveTest : public SteeringTest {};

/// Steers at a speed that is the distance left along z, and so not at all when level in z.
class _StrengthForce : public Component {
public:
    Ref<Object> Temp_Target;
    float temp_Force = 0;
    bool isForce = false;

private:
    void onFrame() override;
};

}  // namespace snooker
