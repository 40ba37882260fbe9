// Small components that keep one object with another.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// Turns an object to that yaw, upright, and puts it at `offset` from a point along its own axes.
void placeBeside(Object& object, Vec3 point, float yaw, Vec3 offset);
/// Keeps its pitch and roll.
void setLocalYaw(Object& object, float yaw);

/// Keeps the cue's pivot at the cue ball.
class _CueControl : public Component {
public:
    static constexpr float kHeight = 1.7F;

    Ref<Object> FollowTarget;

private:
    void onFrame() override { object().setPosition(atHeight(FollowTarget->position(), kHeight)); }
};

/// Stays beside a ball, facing the shot.
class _FollowCUE : public Component {
public:
    Ref<Object> ball;
    Ref<Object> toAim;  ///< Faces away from the shot.
    Vec3 aimPos = kZero;

private:
    void onFrame() override;
};

/// Stays at a point, while the stored flag `Swerve` is set.
class PointLock : public Component {
public:
    Ref<Object> FollowPoint;

private:
    void onFrame() override;
};

/// Keeps a collider with an object, in every physics step.
class D_Placement_Collider : public Component {
public:
    Ref<Object> positionFollow;

private:
    void onStep() override { object().setPosition(positionFollow->position()); }
};

/// Logs a slider's value.
class PowerSlider : public Component {
public:
    void OnSliderChange(float val) { logInfo("Progress...{}", val); }
};

}  // namespace snooker
